// SPDX-License-Identifier: MIT
// The main window under test, on a silent link or against the simulated unit.
#pragma once

// On the silent link nothing comes from the worker after its one connection
// report, so a test plays the worker's part itself by calling the window's
// slots. Against the simulated unit the worker runs for real.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "device/metatypes.h"
#include "device/scale.h"
#include "device/simulatedunit.h"
#include "tests/support/axiscalibrationwidgettest.h"
#include "tests/support/mouse.h"
#include "tests/support/packets.h"
#include "tests/support/patience.h"
#include "tests/support/records.h"
#include "tests/support/silentlink.h"
#include "ui/language.h"
#include "ui/mainthread.h"
#include "ui/unitrecord.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/axisgeometry.h"
#include "widgets/curveeditor.h"
#include "widgets/curvegeometry.h"

// The 33 controls that edit, save or load the unit's configuration. The undo
// and redo buttons also wait for a step to take, so they are not among them.
inline const char *const editingControls[] = {
    "widget_ro_1", "widget_ro_2", "widget_ro_3", "widget_shape", "widget_axis_gas", "widget_axis_brake",
    "widget_axis_clutch", "comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile",
    "comboBox_CurrProfile", "checkBox_clutch", "pushButton_exp1", "pushButton_exp2", "pushButton_arctg",
    "pushButton_tg", "pushButton_Linear", "pushButton_inverse", "pushButton_cl_hs", "pushButton_cl_ns",
    "pushButton_cl_ls", "pushButton_br_hs", "pushButton_br_ns", "pushButton_br_ls", "pushButton_gs_hs",
    "pushButton_gs_ns", "pushButton_gs_ls", "pushButton_save", "pushButton_load",
    "pushButton_gs_calibrate", "pushButton_br_calibrate", "pushButton_cl_calibrate", "pushButton_reset",
};
inline const char *const languageButtons[] = {"pushButton_fi", "pushButton_en", "pushButton_de", "pushButton_fr",
                                              "pushButton_ru"};
inline const char *const smoothingButtons[] = {"pushButton_gs_ns", "pushButton_gs_ls", "pushButton_gs_hs",
                                               "pushButton_br_ns", "pushButton_br_ls", "pushButton_br_hs",
                                               "pushButton_cl_ns", "pushButton_cl_ls", "pushButton_cl_hs"};

// Centre of a knob of the curve editor as it is laid out now.
inline QPoint knobCentre(const CurveEditor *editor, int knob)
{
    const CurveGeometry::Layout l = CurveGeometry::layoutFor(editor->width(), editor->height());
    const int value = knotsOf(editor).at(knob);
    return QPoint(CurveGeometry::knobX(knob, l) + l.knobSize / 2, CurveGeometry::knobY(value, l) + l.knobSize / 2);
}

// Row of a pin of a vertical axis widget.
inline int pinRow(const AxisCalibrationWidget *axis, quint16 value)
{
    return AxisGeometry::pixelOfValue(value, axis->height(), 0, FULL_SCALE, false);
}

struct WindowFixture {
    std::shared_ptr<LinkTrace> trace = std::make_shared<LinkTrace>();
    // Set by startWithUnit().
    std::shared_ptr<SimulatedPedalUnit> unit;
    std::unique_ptr<MainThread> window;

    // On the silent link, as constructed, before any report of the worker has arrived.
    void construct(bool linkOpens = true) { build(std::make_unique<SilentLink>(trace, linkOpens)); }

    // On the silent link and past the worker's one connection report.
    bool start()
    {
        construct();
        // The not-connected notice goes with the connection state; the
        // connection report comes after it and, handled after the test's own
        // ready(), would set editing back to waiting for the unit's record.
        return QTest::qWaitFor(
            [&] { return !child("label_connection")->isVisibleTo(window.get()) && window->unitRecord().unitConnected(); },
            Patience);
    }

    // Against a simulated unit (a new one unless given), once its
    // configuration is in and the editing controls have come alive.
    bool startWithUnit(std::shared_ptr<SimulatedPedalUnit> given = nullptr)
    {
        constructWithUnit(std::move(given));
        return waitUntilEditable();
    }
    // Against a simulated unit, without waiting for anything.
    void constructWithUnit(std::shared_ptr<SimulatedPedalUnit> given = nullptr)
    {
        unit = given ? std::move(given) : std::make_shared<SimulatedPedalUnit>();
        build(makeSimulatedLink(unit));
    }
    // Over any link, as constructed.
    void constructWithLink(std::unique_ptr<HidLink> link, const UnitWanted &wanted = {})
    {
        build(std::move(link), wanted);
    }
    // Until the unit's record is in and the editing controls are alive.
    bool waitUntilEditable()
    {
        QPushButton *save = button("pushButton_save");
        if (!save)
            return false;
        return QTest::qWaitFor([&] { return save->isEnabled() && button("pushButton_gs_ns")->isEnabled(); },
                               20000);
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    CurveEditor *curve(const char *name) const { return child<CurveEditor>(name); }
    AxisCalibrationWidget *axis(const char *name) const { return child<AxisCalibrationWidget>(name); }
    QCheckBox *clutchBox() const { return child<QCheckBox>("checkBox_clutch"); }
    QString status() const { return window->statusBar()->currentMessage(); }
    const config_report_ &config() const { return window->config(); }

    // The worker's signals, delivered the way the queued connections do.
    void connected(bool on) { invoke("showConnectDeviceInfo", Q_ARG(bool, on)); }
    void deliver(const config_report_ &c) { invoke("SetNewConfig", Q_ARG(config_report_, c)); }
    void gamepad(const GamepadPacket &p) { invoke("getGamepadPacket", Q_ARG(GamepadPacket, p)); }
    void sensors(const SensorPacket &p) { invoke("setSensorsValue", Q_ARG(SensorPacket, p)); }
    void slot(const char *name) { invoke(name); }

    // Connected with the given record in, so every control is live.
    void ready(const config_report_ &c = unitRecord())
    {
        connected(true);
        deliver(c);
    }

    // Pictures of the three axis widgets, for comparing what they show.
    QVector<QImage> axisLooks() const
    {
        QVector<QImage> looks;
        for (const char *name : {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"})
            looks.append(axis(name)->grab().toImage());
        return looks;
    }

private:
    void build(std::unique_ptr<HidLink> link, const UnitWanted &wanted = {})
    {
        registerDeviceMetaTypes();
        // English, whatever the machine's locale: the texts tests expect.
        overrideSystemLocaleName(QStringLiteral("en_US"));
        window = std::make_unique<MainThread>(std::move(link), wanted);
    }

    template <typename... Args> void invoke(const char *member, Args... args)
    {
        const bool ok = QMetaObject::invokeMethod(window.get(), member, Qt::DirectConnection, args...);
        QVERIFY2(ok, member);
    }
};
