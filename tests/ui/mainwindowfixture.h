#pragma once
// The main window on a link that opens and then stays silent: after the one
// connection report at start-up nothing more comes from the worker, so a test
// plays the worker's part itself by calling the window's slots.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "device/hidlink.h"
#include "device/metatypes.h"
#include "tests/ui/testrecords.h"
#include "ui/language.h"
#include "ui/mainthread.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/axisgeometry.h"
#include "widgets/curveeditor.h"
#include "widgets/curvegeometry.h"

// The axis widget keeps the values it shows to itself; its test hook reads them.
class AxisCalibrationWidgetTest {
public:
    static quint16 sensor(const AxisCalibrationWidget *w) { return w->sensorValue; }
    static quint16 output(const AxisCalibrationWidget *w) { return w->outputValue; }
    static int percent(const AxisCalibrationWidget *w) { return w->percent; }
    static int lowPinPos(const AxisCalibrationWidget *w) { return w->lowPinPos; }
    static int highPinPos(const AxisCalibrationWidget *w) { return w->highPinPos; }
};

// What became of a link after the window let go of it.
struct LinkTrace {
    std::atomic<bool> closed{false};
    std::atomic<bool> destroyed{false};
};

class SilentLink : public HidLink {
public:
    explicit SilentLink(std::shared_ptr<LinkTrace> trace = nullptr, bool opens = true)
        : trace(std::move(trace)), opens(opens) {}
    ~SilentLink() override
    {
        if (trace)
            trace->destroyed = true;
    }
    bool open() override { return opens; }
    int readTimeout(uint8_t *, size_t, int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return 0;
    }
    int write(const uint8_t *, size_t length) override { return static_cast<int>(length); }
    void close() override
    {
        if (trace)
            trace->closed = true;
    }

private:
    std::shared_ptr<LinkTrace> trace;
    bool opens;
};

// The 29 controls that edit, save or load the unit's configuration.
inline const char *const editingControls[] = {
    "widget_ro_1", "widget_ro_2", "widget_ro_3", "widget_shape", "widget_axis_gas", "widget_axis_brake",
    "widget_axis_clutch", "comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile",
    "comboBox_CurrProfile", "checkBox_clutch", "pushButton_exp1", "pushButton_exp2", "pushButton_arctg",
    "pushButton_tg", "pushButton_Linear", "pushButton_inverse", "pushButton_cl_hs", "pushButton_cl_ns",
    "pushButton_cl_ls", "pushButton_br_hs", "pushButton_br_ns", "pushButton_br_ls", "pushButton_gs_hs",
    "pushButton_gs_ns", "pushButton_gs_ls", "pushButton_save", "pushButton_load",
};
inline const char *const languageButtons[] = {"pushButton_fi", "pushButton_en", "pushButton_de", "pushButton_fr",
                                              "pushButton_ru"};
inline const char *const smoothingButtons[] = {"pushButton_gs_ns", "pushButton_gs_ls", "pushButton_gs_hs",
                                               "pushButton_br_ns", "pushButton_br_ls", "pushButton_br_hs",
                                               "pushButton_cl_ns", "pushButton_cl_ls", "pushButton_cl_hs"};

// A record with every field in range and telling values everywhere else.
inline config_report_ unitRecord()
{
    config_report_ c = framedRecord();
    c.gas_low = 110;
    c.gas_high = 3910;
    c.brake_low = 220;
    c.brake_high = 3820;
    c.clutch_low = 330;
    c.clutch_high = 3730;
    fillKnots(c.curve_1, 0, 273);
    fillKnots(c.curve_2, 1000, 100);
    fillKnots(c.curve_3, 4000, -200);
    c.gas_profile = 2;
    c.brake_profile = 1;
    c.clutch_profile = 0;
    c.gas_smoothing = 1;
    c.brake_smoothing = 2;
    c.clutch_smoothing = 0;
    c.fw_minor = 9;
    c.sequence = c.sequence_2 = c.sequence_3 = 42;
    c.clutch_enabled = 1;
    c.reserved_1[0] = 0xA1;
    c.reserved_2[3] = 0xA2;
    c.reserved_3[24] = 0xA3;
    c.crc = 0x11111111;
    c.crc_2 = 0x22222222;
    c.crc_3 = 0x33333333;
    return c;
}

inline config_report_ emptyRecordLike(const config_report_ &base)
{
    config_report_ c = base;
    fillEmptyConfig(c);
    return c;
}

inline GamepadPacket gamepadPacket(uint16_t throttle, uint16_t brake, uint16_t clutch, uint8_t id = 1)
{
    GamepadPacket p;
    p.bytes = {id, uint8_t(throttle), uint8_t(throttle >> 8), uint8_t(brake), uint8_t(brake >> 8),
               uint8_t(clutch), uint8_t(clutch >> 8)};
    return p;
}

inline SensorPacket sensorPacket(uint16_t throttle, uint16_t brake, uint16_t clutch, uint8_t id = 3,
                                 uint8_t code = 200)
{
    SensorPacket p;
    const uint8_t head[] = {id, code, uint8_t(throttle), uint8_t(throttle >> 8), uint8_t(brake),
                            uint8_t(brake >> 8), uint8_t(clutch), uint8_t(clutch >> 8)};
    std::memcpy(p.bytes.data(), head, sizeof head);
    return p;
}

// Sends a press, a move with the left button held and a release straight to
// the widget.
inline void dragWithMouse(QWidget *widget, const QPoint &from, const QPoint &to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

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
    return AxisGeometry::pixelOfValue(value, axis->height(), 0, 4095, false);
}

struct WindowFixture {
    std::shared_ptr<LinkTrace> trace = std::make_shared<LinkTrace>();
    std::unique_ptr<MainThread> window;

    // The window as constructed, before any report of the worker has arrived.
    void construct(bool linkOpens = true)
    {
        registerDeviceMetaTypes();
        // English, whatever the machine's locale: the texts tests expect.
        overrideSystemLocaleName(QStringLiteral("en_US"));
        window = std::make_unique<MainThread>(std::make_unique<SilentLink>(trace, linkOpens));
    }

    // Constructed and past the worker's one connection report.
    bool start()
    {
        construct();
        return QTest::qWaitFor([&] { return window->statusBar()->currentMessage().contains("FW"); }, 20000);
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
    template <typename... Args> void invoke(const char *member, Args... args)
    {
        const bool ok = QMetaObject::invokeMethod(window.get(), member, Qt::DirectConnection, args...);
        QVERIFY2(ok, member);
    }
};
