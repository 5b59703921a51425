// SPDX-License-Identifier: MIT
// The shared case tables as Qt Test rows: one row per case, named after it.
#pragma once

#include <QtTest>

#include <string>

namespace rows {

// Fails the current test with the checker's message, if it has one.
inline void verify(const std::string &failure)
{
    QVERIFY2(failure.empty(), failure.c_str());
}

// In a _data() function: one row per case of `table`.
template <typename Table>
void add(const Table &table)
{
    QTest::addColumn<int>("row");
    int i = 0;
    for (const auto &c : table)
        QTest::newRow(c.name) << i++;
}

// In the test function: the current row's case of `table` through `check`.
template <typename Table, typename Check>
void check(const Table &table, Check check)
{
    QFETCH(int, row);
    verify(check(table[size_t(row)]));
}

} // namespace rows
