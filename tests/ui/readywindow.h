#pragma once
// The window against a simulated pedal unit, waited on until the unit is
// connected and its configuration has arrived, so every editing control is
// live. Helpers reach the form's widgets by object name and play the device's
// configuration into the window the way the worker does.

#include <QComboBox>
#include <QMetaObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

#include "device/metatypes.h"
#include "device/simulatedunit.h"
#include "tests/ui/testrecords.h"
#include "ui/language.h"
#include "ui/mainthread.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/curveeditor.h"

struct ReadyWindow {
    std::shared_ptr<SimulatedPedalUnit> unit = std::make_shared<SimulatedPedalUnit>();
    std::unique_ptr<MainThread> window;

    bool start()
    {
        registerDeviceMetaTypes();
        // The expected captions and messages are the English ones, whatever
        // the machine's locale.
        overrideSystemLocaleName(QStringLiteral("en_US"));
        window = std::make_unique<MainThread>(makeSimulatedLink(unit));
        QPushButton *save = button("pushButton_save");
        if (!save)
            return false;
        // The controls come alive once the unit's configuration is in.
        return QTest::qWaitFor([&] { return save->isEnabled() && button("pushButton_gs_ns")->isEnabled(); },
                               20000);
    }

    template <typename T> T *child(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    CurveEditor *curve(const char *name) const { return child<CurveEditor>(name); }

    // What the worker's gotConfig does; sends nothing.
    void deliver(const config_report_ &config)
    {
        QMetaObject::invokeMethod(window.get(), "SetNewConfig", Qt::DirectConnection,
                                  Q_ARG(config_report_, config));
    }

    const config_report_ &config() const { return window->config(); }
};

// A record with three different curves, all levels and flags in range.
inline config_report_ sampleConfig()
{
    config_report_ c = framedRecord();
    c.gas_low = 100;
    c.gas_high = 3900;
    c.brake_low = 200;
    c.brake_high = 3800;
    c.clutch_low = 300;
    c.clutch_high = 3700;
    fillKnots(c.curve_1, 0, 273);
    fillKnots(c.curve_2, 1000, 100);
    fillKnots(c.curve_3, 4000, -200);
    c.gas_profile = 0;
    c.brake_profile = 1;
    c.clutch_profile = 2;
    c.gas_smoothing = 0;
    c.brake_smoothing = 1;
    c.clutch_smoothing = 2;
    c.fw_minor = 7;
    c.sequence = c.sequence_2 = c.sequence_3 = 5;
    c.clutch_enabled = 1;
    c.crc = 0x11111111;
    c.crc_2 = 0x22222222;
    c.crc_3 = 0x33333333;
    return c;
}

inline config_report_ sentRecord(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<config_report_>();
}
