// SPDX-License-Identifier: MIT
// The pedal trace: its value and time arithmetic, every value of a burst on the chart, a joined line between sparse reports, each kind's own times, pause, and no repaint while hidden.
#include <QImage>
#include <QtTest>

#include "tests/support/eventcounter.h"
#include "widgets/pedaltrace.h"
#include "widgets/tracegeometry.h"

namespace {

using Values = PedalTrace::Values;

// Whether `color` lies within a pixel of `row`, within two of `column`.
bool showsNear(const QImage &image, int column, int row, const QColor &color)
{
    for (int y = row - 1; y <= row + 1; ++y)
        for (int x = column - 2; x <= column + 2; ++x)
            if (image.valid(x, y) && image.pixel(x, y) == color.rgb())
                return true;
    return false;
}

// One second of reports a millisecond apart (many to a pixel column), the
// pedal at 1000 in all but the one at peakAtMs, which is at `peak`.
void feedBurst(PedalTrace &trace, bool raw, int pedal, quint16 peak, qint64 peakAtMs)
{
    for (qint64 t = 0; t <= 1000; ++t) {
        Values v{500, 500, 500};
        v[size_t(pedal)] = t == peakAtMs ? peak : 1000;
        if (raw)
            trace.addRaw(t, v);
        else
            trace.addOutputs(t, v);
    }
}

// A report time of the burst in the middle of its pixel column, with
// reports before and after it in the same column: a column that kept only
// its first or last value would lose it.
qint64 midColumnTime(const TraceGeometry::Layout &l)
{
    const qint64 newest = 1000;
    for (qint64 t = 500;; ++t) {
        const int c = TraceGeometry::columnOfAge(newest - t, l);
        if (TraceGeometry::columnOfAge(newest - t + 2, l) == c && TraceGeometry::columnOfAge(newest - t - 2, l) == c)
            return t;
    }
}

} // namespace

class PedalTraceTest : public QObject {
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("column");
        // A plot of 501 x 201 at (40, 10): one column per 20 ms, one row per 20.475 counts.
        QTest::newRow("full scale on the top row, newest on the right") << int(FULL_SCALE) << 10 << qint64(0) << 540;
        QTest::newRow("zero on the bottom row, ten seconds on the left") << 0 << 210 << qint64(10000) << 40;
        QTest::newRow("half way") << 2048 << 110 << qint64(5000) << 290;
        QTest::newRow("a count short of a row, a millisecond short of a column") << 20 << 210 << qint64(19) << 540;
    }
    void geometry()
    {
        QFETCH(int, value);
        QFETCH(int, row);
        QFETCH(qint64, age);
        QFETCH(int, column);
        const TraceGeometry::Layout l = TraceGeometry::layoutFor(600, 240, 40, 10, 59, 29);
        QCOMPARE(l.width, 501);
        QCOMPARE(l.height, 201);
        QCOMPARE(TraceGeometry::rowOfValue(value, l), row);
        QCOMPARE(TraceGeometry::columnOfAge(age, l), column);
    }

    void ringKeepsTheNewest()
    {
        TraceRing ring(3);
        for (qint64 t = 1; t <= 5; ++t)
            ring.push(t, {quint16(t), 0, 0});
        QCOMPARE(ring.size(), size_t(3));
        QCOMPARE(ring.at(0).timeMs, qint64(3));
        QCOMPARE(ring.at(2).values[0], quint16(5));
        // Ten seconds at 1000 reports a second.
        PedalTrace trace;
        for (qint64 t = 0; t < 12000; ++t)
            trace.addRaw(t, {0, 0, 0});
        QCOMPARE(trace.rawTrace().size(), PedalTrace::Capacity);
        QCOMPARE(trace.rawTrace().at(0).timeMs, qint64(12000 - PedalTrace::Capacity));
    }

    // The window hands on a pass's outputs and then its raw values, each
    // spread over the time since the pass before: the raw values keep their
    // times though the outputs' newest is later; a time going back within one
    // kind is taken as that kind's newest.
    void eachKindKeepsItsOwnTimes()
    {
        PedalTrace trace;
        trace.addOutputs(1000, {1, 1, 1});
        for (qint64 t = 900; t <= 1000; t += 50)
            trace.addRaw(t, {2, 2, 2});
        QCOMPARE(trace.rawTrace().size(), size_t(3));
        QCOMPARE(trace.rawTrace().at(0).timeMs, qint64(900));
        QCOMPARE(trace.rawTrace().at(1).timeMs, qint64(950));
        trace.addOutputs(990, {3, 3, 3});
        QCOMPARE(trace.outputTrace().at(1).timeMs, qint64(1000));
    }

    void burstKeepsEveryValue_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::addColumn<int>("pedal");
        QTest::addColumn<bool>("peak");
        for (bool raw : {false, true})
            for (int pedal = 0; pedal < 3; ++pedal)
                for (bool peak : {true, false})
                    QTest::addRow("%s %d %s", raw ? "raw" : "output", pedal, peak ? "with a peak" : "without")
                        << raw << pedal << peak;
    }
    void burstKeepsEveryValue()
    {
        QFETCH(bool, raw);
        QFETCH(int, pedal);
        QFETCH(bool, peak);
        PedalTrace trace;
        trace.resize(600, 300);
        trace.setRawShown(true);
        // One report at full scale among a thousand.
        const TraceGeometry::Layout l = trace.plotLayout();
        const qint64 peakAt = midColumnTime(l);
        feedBurst(trace, raw, pedal, peak ? FULL_SCALE : 1000, peakAt);
        const QImage image = trace.grab().toImage();
        const QColor color = raw ? PedalTrace::rawColor(pedal) : PedalTrace::outputColor(pedal);
        const int column = TraceGeometry::columnOfAge(1000 - peakAt, l);
        QCOMPARE(showsNear(image, column, TraceGeometry::rowOfValue(FULL_SCALE, l), color), peak);
        // The rest of the burst is there either way.
        QVERIFY(showsNear(image, column - 10, TraceGeometry::rowOfValue(1000, l), color));
    }

    // Reports further apart than a pixel column (100 Hz on a wide trace, or
    // a slow unit): the line runs through every column between them, flat
    // at a steady value and straight across a step.
    void sparseReportsDrawAJoinedLine_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::newRow("output") << false;
        QTest::newRow("raw") << true;
    }
    void sparseReportsDrawAJoinedLine()
    {
        QFETCH(bool, raw);
        PedalTrace trace;
        trace.resize(1200, 300);
        trace.setRawShown(true);
        const TraceGeometry::Layout l = trace.plotLayout();
        // Ten a second, at 1000 for five seconds, then at 3000.
        for (qint64 t = 0; t <= 10000; t += 100) {
            const quint16 v = t < 5000 ? 1000 : 3000;
            if (raw)
                trace.addRaw(t, {v, 0, 0});
            else
                trace.addOutputs(t, {v, 0, 0});
        }
        const QImage image = trace.grab().toImage();
        const QColor color = raw ? PedalTrace::rawColor(0) : PedalTrace::outputColor(0);
        const auto columnHas = [&](int x, int fromRow, int toRow) {
            for (int y = fromRow; y <= toRow; ++y)
                if (image.pixel(x, y) == color.rgb())
                    return true;
            return false;
        };
        const int low = TraceGeometry::rowOfValue(1000, l), high = TraceGeometry::rowOfValue(3000, l);
        const int step = TraceGeometry::columnOfAge(5000, l);
        QStringList gaps;
        for (int x = l.left; x < l.left + l.width; ++x) {
            // Flat before the step and after it; between the two rows across it.
            const bool before = x < TraceGeometry::columnOfAge(5100, l), after = x >= step;
            const bool shown = before ? columnHas(x, low - 1, low) : after ? columnHas(x, high - 1, high)
                                                                           : columnHas(x, high - 1, low);
            if (!shown)
                gaps << QString::number(x);
        }
        QVERIFY2(gaps.isEmpty(), qPrintable(QStringLiteral("no line in columns ") + gaps.join(QLatin1Char(' '))));
    }

    void rawValuesShowOnlyWhenSwitchedOn()
    {
        PedalTrace trace;
        trace.resize(600, 300);
        const TraceGeometry::Layout l = trace.plotLayout();
        const qint64 peakAt = midColumnTime(l);
        feedBurst(trace, true, 1, FULL_SCALE, peakAt);
        const int column = TraceGeometry::columnOfAge(1000 - peakAt, l), row = TraceGeometry::rowOfValue(FULL_SCALE, l);
        QVERIFY(!showsNear(trace.grab().toImage(), column, row, PedalTrace::rawColor(1)));
        trace.setRawShown(true);
        QVERIFY(showsNear(trace.grab().toImage(), column, row, PedalTrace::rawColor(1)));
    }

    void pauseFreezes()
    {
        PedalTrace trace;
        trace.resize(600, 300);
        trace.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trace));
        feedBurst(trace, false, 0, 1000, 500);
        QVERIFY(QTest::qWaitFor([&] { return !trace.repaintPending(); }, 20000));
        // The frame's repaint itself.
        QCoreApplication::processEvents();
        const QImage before = trace.grab().toImage();
        trace.setPaused(true);
        EventCounter paints(QEvent::Paint);
        trace.installEventFilter(&paints);
        // A press while paused: none of it is taken, nothing is repainted.
        for (qint64 t = 1001; t <= 3000; ++t) {
            trace.addOutputs(t, {FULL_SCALE, FULL_SCALE, FULL_SCALE});
            trace.addRaw(t, {FULL_SCALE, FULL_SCALE, FULL_SCALE});
        }
        QVERIFY(!trace.repaintPending());
        QTest::qWait(PedalTrace::FrameMs * 4);
        QCOMPARE(paints.count, 0);
        QCOMPARE(trace.outputTrace().size(), size_t(1001));
        QCOMPARE(trace.rawTrace().size(), size_t(0));
        QCOMPARE(trace.grab().toImage(), before);
        // Resumed, it takes values again.
        trace.setPaused(false);
        trace.addOutputs(3001, {FULL_SCALE, FULL_SCALE, FULL_SCALE});
        QCOMPARE(trace.outputTrace().size(), size_t(1002));
        QVERIFY(trace.repaintPending());
    }

    void visibleRepaintsOncePerFrame()
    {
        PedalTrace trace;
        trace.resize(600, 300);
        trace.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trace));
        QCoreApplication::processEvents();
        EventCounter paints(QEvent::Paint);
        trace.installEventFilter(&paints);
        // A whole pass's reports at once wait for one frame.
        feedBurst(trace, false, 0, FULL_SCALE, 500);
        QVERIFY(trace.repaintPending());
        QCOMPARE(paints.count, 0);
        QVERIFY(QTest::qWaitFor([&] { return paints.count > 0; }, 20000));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        QVERIFY(!trace.repaintPending());
    }

    void hiddenNeverRepaints()
    {
        PedalTrace trace;
        trace.resize(600, 300);
        trace.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trace));
        trace.hide();
        EventCounter paints(QEvent::Paint);
        trace.installEventFilter(&paints);
        feedBurst(trace, false, 0, FULL_SCALE, 500);
        feedBurst(trace, true, 0, FULL_SCALE, 500);
        QVERIFY(!trace.repaintPending());
        QTest::qWait(PedalTrace::FrameMs * 4);
        QCOMPARE(paints.count, 0);
        // Kept meanwhile, and shown once visible again.
        QCOMPARE(trace.outputTrace().size(), size_t(1001));
        trace.show();
        QVERIFY(QTest::qWaitFor([&] { return paints.count > 0; }, 20000));
    }
};

QTEST_MAIN(PedalTraceTest)
#include "tst_pedaltrace.moc"
