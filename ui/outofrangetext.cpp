// SPDX-License-Identifier: MIT
// Names the values of a file the unit does not accept.
#include "ui/outofrangetext.h"

#include "ui/windowtext.h"

namespace {
using T = WindowText;

// Builds one readable line per rejected value: fieldName() words the field from its kind, and
// outOfRangeLines() adds the value and its limit in the order found.
QString fieldName(const ConfigValueOutOfRange &v)
{
    using Kind = ConfigValueOutOfRange::Kind;
    switch (v.kind) {
    case Kind::LowPin: return T::tr("%1, нижняя точка").arg(T::pedalName(v.axis));
    case Kind::HighPin: return T::tr("%1, верхняя точка").arg(T::pedalName(v.axis));
    case Kind::Profile: return T::tr("%1, профиль").arg(T::pedalName(v.axis));
    case Kind::Smoothing: return T::tr("%1, сглаживание").arg(T::pedalName(v.axis));
    case Kind::ClutchFlag: return T::tr("Педаль сцепления");
    case Kind::Knot:
        // For a knot, axis holds the curve's index; both count from zero, so 0 and 15 read as
        // curve 1, point 16.
        return T::tr("Кривая %1, точка %2").arg(QString::number(v.axis + 1u), QString::number(v.knot + 1u));
    }
    return QString();
}
} // namespace

QStringList outOfRangeLines(const std::vector<ConfigValueOutOfRange> &found)
{
    QStringList lines;
    for (const ConfigValueOutOfRange &v : found) {
        // Profiles are stored from 0 but shown from 1: value 3 with limit 2 reads as 4, at most 3.
        const unsigned shift = v.kind == ConfigValueOutOfRange::Kind::Profile ? 1 : 0;
        lines << T::tr("%1: %2 (не более %3)")
                     .arg(fieldName(v), QString::number(v.value + shift), QString::number(v.limit + shift));
    }
    return lines;
}
