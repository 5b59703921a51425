// SPDX-License-Identifier: MIT
#pragma once
// Each pedal live on the curve it uses, as a dot in its colour, and under each
// preview which pedals use it.

#include <QObject>

#include <array>

#include "device/config_report.h"
#include "device/livereport.h"
#include "device/pedal.h"

class CurveEditor;
class QLabel;
class QTimer;

class CurveMarkers : public QObject {
    Q_OBJECT
public:
    CurveMarkers(CurveEditor *editor, const std::array<CurveEditor *, PROFILE_COUNT> &previews,
                 const std::array<QLabel *, PROFILE_COUNT> &usedBy, QObject *parent = nullptr);

    // Who is on which curve: the record as the window holds it, the curve
    // the editor shows, and whether live values come at all.
    void showUsers(const config_report_ &record, uint8_t editedProfile, bool connected);
    // The newest live values; the dots follow at most once a display frame.
    void takeLive(const LiveValues &live);

private:
    void moveMarkers();

    CurveEditor *editor;
    std::array<CurveEditor *, PROFILE_COUNT> previews;
    std::array<QLabel *, PROFILE_COUNT> usedBy;
    QTimer *frame;
    config_report_ record{};
    LiveValues live;
};
