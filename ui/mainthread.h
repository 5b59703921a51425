// SPDX-License-Identifier: MIT
#pragma once
// The program's only window: holds every control of the pedal set, owns the
// configuration record the user edits, and starts the device worker thread.

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <array>
#include <cstdint>
#include <memory>

#include "device/config_report.h"
#include "device/connectionstate.h"
#include "device/hidlink.h"
#include "device/metatypes.h"
#include "device/packets.h"
#include "device/scale.h"
#include "ui/curvepresets.h"

class AxisCalibrationWidget;
class CalibrationDialog;
class CurveEditor;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QThread;
class QUndoStack;
class Worker;
class FileDialogs;
class NoticeOverlay;
class WarningBanner;

namespace Ui {
class MainThread;
}

// One pedal's controls and the record fields they edit.
struct AxisControls {
    AxisCalibrationWidget *axis;
    std::array<QPushButton *, 3> smoothingButtons; // none, light, strong: the index is the level
    QComboBox *profileBox;
    uint16_t config_report_::*low;
    uint16_t config_report_::*high;
    uint8_t config_report_::*profile;
    uint8_t config_report_::*smoothing;
    QPushButton *calibrateButton;
};

class MainThread : public QMainWindow {
    Q_OBJECT

public:
    // Talks to the pedal unit through hidapi.
    explicit MainThread(QWidget *parent = nullptr);
    // Talks to the unit through the given link (the demo and the tests hand in
    // the simulated unit).
    explicit MainThread(std::unique_ptr<HidLink> link, QWidget *parent = nullptr);
    ~MainThread() override;

    // The record as the window holds it (tests and benchmarks read it).
    const config_report_ &config() const { return ui_config; }
    // Replaces the dialogs of the file slots (tests answer them); null restores the Qt dialogs.
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);
    // Marks the window title as a simulated pedal set (the demo).
    void setSimulated(bool simulated);
    // How long a guided calibration watches the pedal (tests shorten it).
    void setCalibrationCaptureTime(int milliseconds);

signals:
    void putConfigPacket(config_report_ ui_config);
    // A pedal moved by more than the presence threshold: someone is using it.
    void pedalMoved();

public slots:
    // The inactivity close is this near; any activity hides the warning again.
    void showInactivityWarning(int millisecondsLeft);
    void hideInactivityWarning();

protected slots:
    void slotLanguageChanged_ru();
    void slotLanguageChanged_en();
    void slotLanguageChanged_fr();
    void slotLanguageChanged_de();
    void slotLanguageChanged_fi();
    void resizeEvent(QResizeEvent *event) override;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void update_ro_shapes();
    void current_profile_changed(int current_profile);
    void showConnectDeviceInfo(bool connected);
    void showConfigUnreadable();
    void showChangeNotConfirmed();
    void getGamepadPacket(GamepadPacket buff);
    void setSensorsValue(SensorPacket buff);
    void gatherAllConfig();
    void SetNewConfig(config_report_ config_buff);
    void configChanged();
    void refreshAllConfigs();
    void empty_config();
    void widget_ro_1_clicked();
    void widget_ro_2_clicked();
    void widget_ro_3_clicked();
    void loadLanguage(QString rLanguage);
    void on_pushButton_cl_ns_clicked();
    void on_pushButton_cl_ls_clicked();
    void on_pushButton_cl_hs_clicked();
    void on_pushButton_br_ns_clicked();
    void on_pushButton_br_ls_clicked();
    void on_pushButton_br_hs_clicked();
    void on_pushButton_gs_ns_clicked();
    void on_pushButton_gs_ls_clicked();
    void on_pushButton_gs_hs_clicked();
    void on_pushButton_Linear_clicked();
    void on_pushButton_exp1_clicked();
    void on_pushButton_exp2_clicked();
    void on_pushButton_arctg_clicked();
    void on_pushButton_tg_clicked();
    void on_pushButton_inverse_clicked();
    void loadFromFile();
    void saveToFile();
    void showConnectionState(ConnectionState state, QString deviceNode);

private:
    // Gas, brake, clutch: the order of the live packets.
    enum Axis { Gas, Brake, Clutch, AxisCount };

    void swapTranslator(QTranslator &translator, const QString &fileName);
    void retranslateAxisCaptions();
    void smoothingClicked(Axis axis, uint8_t level);
    void applyPreset(CurvePreset preset);
    void selectProfile(uint8_t profile);
    void markSimulatedTitle();
    QSize largestPictureSize() const;
    const QPixmap &statePicture(bool connected);
    void showStatePicture();
    void showStatusText();
    void updateControlsEnabled();
    QString pedalName(size_t axis) const;
    // Live position on the curves and presence (mainthread_markers.cpp).
    void setUpMarkers();
    void updateCurveUsers();
    void noteLiveChange();
    void pushMarkerPositions();
    void notePresence(const std::array<uint16_t, 3> &sensors);
    void retranslateInactivityWarning();
    bool editingEnabled() const;
    void showPins(const AxisControls &a, quint16 low, quint16 high);

    // Every change to the unit goes out through sendRecord, which keeps it undoable.
    void sendRecord();
    void showAndSend(const config_report_ &record);
    void emitRecord();
    void forgetHistory();
    void updateUndoEnabled();
    void setUpTools();
    void calibrate(Axis axis);
    void closeCalibration();
    void confirmFactoryReset();
    void factoryReset();

    Ui::MainThread *ui;
    std::array<AxisControls, AxisCount> axes{};
    std::array<CurveEditor *, 3> previews{}; // profile 1..3
    uint16_t empty_curve[CURVE_KNOTS] = {};
    config_report_ ui_config{};   // zeroed: its reserved bytes go to the unit and into files
    uint8_t current_profile = 0;
    QTranslator appTranslator;
    QTranslator qtTranslator;
    QString currentLanguage;
    bool device_connected = false;
    static constexpr const uint16_t (&curve_presets)[PresetCount][CURVE_KNOTS] = CURVE_PRESETS;

    // Additions of this build (see the .cpp files for why).
    std::unique_ptr<FileDialogs> fileDialogs;
    bool config_arrived = false;   // the unit's configuration came since the last connect
    // What the status line adds about the unit's record.
    enum class UnitNotice { None, ConfigUnreadable, ChangeNotConfirmed };
    UnitNotice unit_notice = UnitNotice::None;
    bool simulated = false;
    QThread *workerThread = nullptr;
    Worker *worker = nullptr;
    // Each decoded once, no larger than the window can show it on its screen;
    // the label scales its copy on every resize.
    QPixmap connectedPicture;
    QPixmap notConnectedPicture;
    QSize pictureBound;            // the size the kept pictures were fitted into

    // Legibility: why the unit is not connected, tool tips, sizes that follow
    // the font (mainthread_legible.cpp).
    void setUpLegibility();
    static QString legibilitySheet();
    void retranslateLegibility();
    // Start-up: the first frame is painted before what it does not show is set up.
    bool firstFramePainted = false;
    void completeWindow();
    void showConnectionNotice();
    ConnectionState connection_state = ConnectionState::Absent;
    QString device_node;
    NoticeOverlay *notice_picture = nullptr;
    NoticeOverlay *notice_shape = nullptr;
    // Live position on the curves: the newest values of each pedal, gathered
    // into the markers at most once a display frame.
    std::array<uint16_t, AxisCount> live_sensor{};
    std::array<uint16_t, AxisCount> live_output{};
    QTimer *marker_frame = nullptr;
    std::array<QLabel *, 3> used_by{}; // under previews 1..3
    // Presence: sensor values at the last motion counted as activity.
    std::array<uint16_t, AxisCount> presence_reference{};
    bool presence_reference_set = false;
    WarningBanner *inactivity_banner = nullptr;
    int inactivity_left = 0; // ms, while the warning shows

    // Undo, calibration and factory reset (mainthread_tools.cpp).
    QUndoStack *undoStack = nullptr;
    config_report_ unit_config{};  // what the unit holds as far as the window knows
    int gestureCount = 0;
    int gesture = 0;               // the mouse drag in progress over an editing widget, or 0
    QPointer<CalibrationDialog> calibration;
    size_t calibratedAxis = 0;     // the pedal the open calibration is for
    int calibrationCaptureMs = 0;  // set with the tools, from the dialog's default
};
