// SPDX-License-Identifier: MIT
// Each pedal live on the curve it uses, and "used by" under the previews.
#include "ui/curvemarkers.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>

#include "ui/labelfit.h"
#include "ui/windowtext.h"
#include "widgets/curveeditor.h"
#include "widgets/palette.h"

namespace {
// The markers follow the packets at most this often (one frame at 60 Hz), so
// the stream of about 200 packets a second costs a handful of repaints.
constexpr int DisplayFrameMs = 16;

// "Used by" and all three names fit four lines of the narrowest preview.
constexpr int UsedByLines = 4;
}

CurveMarkers::CurveMarkers(CurveEditor *editor, const std::array<CurveEditor *, PROFILE_COUNT> &previews,
                           const std::array<QLabel *, PROFILE_COUNT> &usedBy, QObject *parent)
    : QObject(parent), editor(editor), previews(previews), usedBy(usedBy), frame(new QTimer(this))
{
    frame->setSingleShot(true);
    frame->setInterval(DisplayFrameMs);
    connect(frame, &QTimer::timeout, this, &CurveMarkers::moveMarkers);
    // Each label holds the size its text needs on a few lines; height-for-width
    // would let the grid hand out less at the smallest window size.
    for (QLabel *label : usedBy) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(false);
        label->setSizePolicy(policy);
    }
}

void CurveMarkers::showUsers(const config_report_ &shown, uint8_t editedProfile, bool connected)
{
    record = shown;
    std::array<QStringList, PROFILE_COUNT> users;
    std::array<int, PedalCount> profileOf{};
    for (size_t a = 0; a < PedalCount; ++a) {
        profileOf[a] = pedalInUse(record, a) ? record.*fieldsOf(a).profile : -1;
        if (profileOf[a] >= 0 && profileOf[a] < int(users.size()))
            users[profileOf[a]] << WindowText::pedalName(a);
    }
    for (size_t p = 0; p < usedBy.size(); ++p) {
        const QString text = users[p].isEmpty()
                                 ? WindowText::tr("Не используется")
                                 : WindowText::tr("Используют: %1").arg(users[p].join(QStringLiteral(", ")));
        if (text != usedBy[p]->text()) {
            usedBy[p]->setText(text);
            fitWrappedLabel(usedBy[p], UsedByLines);
        }
    }

    // No markers without live values.
    for (size_t a = 0; a < PedalCount; ++a) {
        const QString name = WindowText::pedalName(a);
        const QColor color = pedalColor(int(a));
        for (size_t p = 0; p < previews.size(); ++p)
            previews[p]->setMarker(int(a), name, color, connected && profileOf[a] == int(p));
        editor->setMarker(int(a), name, color, connected && profileOf[a] == editedProfile);
    }
    moveMarkers();
}

void CurveMarkers::takeLive(const LiveValues &values)
{
    live = values;
    if (!frame->isActive())
        frame->start();
}

void CurveMarkers::moveMarkers()
{
    for (size_t a = 0; a < PedalCount; ++a) {
        const PedalFields &f = fieldsOf(a);
        const uint16_t input = inputBetweenPins(live.raw[a], record.*f.low, record.*f.high);
        for (CurveEditor *preview : previews)
            preview->moveMarker(int(a), input, live.output[a]);
        editor->moveMarker(int(a), input, live.output[a]);
    }
}
