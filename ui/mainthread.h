// SPDX-License-Identifier: MIT
#pragma once
// The program's only window: holds every control of the pedal set, owns the
// configuration record the user edits, and starts the device worker thread.

#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <cstdint>
#include <memory>

#include "device/config_report.h"
#include "device/connectionstate.h"
#include "device/hidlink.h"
#include "device/livereport.h"
#include "device/metatypes.h"
#include "device/packets.h"
#include "device/pedal.h"
#include "device/scale.h"
#include "ui/curvepresets.h"

class Calibration;
class ConfigFiles;
class CurveMarkers;
class FileDialogs;
class InactivityBanner;
class Legibility;
class Presence;
class QThread;
class RecordView;
class StatePicture;
class UndoControls;
class UnitChooser;
class UnitNotices;
class UnitRecord;
class Worker;

namespace Ui {
class MainThread;
}

// Assembles the window from its parts and wires them: the record model
// between the worker and the widgets, the view of it in the controls, and
// one class for each thing the window adds. Its slots are the window's
// interface; each hands its work to the part that owns it.
class MainThread : public QMainWindow {
    Q_OBJECT

public:
    // Talks to the pedal unit through hidapi.
    explicit MainThread(QWidget *parent = nullptr);
    // Talks to the unit through the given link (the demo and the tests hand in
    // the simulated unit).
    explicit MainThread(std::unique_ptr<HidLink> link, QWidget *parent = nullptr);
    // Opens only the unit named, from the first open on.
    MainThread(std::unique_ptr<HidLink> link, const UnitWanted &wanted, QWidget *parent = nullptr);
    ~MainThread() override;

    // The record as the window holds it (tests and benchmarks read it).
    const config_report_ &config() const;
    // The record model, for parts made outside the window (a file offered at start).
    UnitRecord &unitRecord() const { return *record; }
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
    void retranslateAxisCaptions();
    void showRecord(unsigned fields);
    void showCurveUsers();
    void editorMoved();
    void applyPreset(CurvePreset preset);
    void selectProfile(uint8_t profile);
    void markSimulatedTitle();
    QSize largestPictureSize() const;
    void swapTranslator(QTranslator &translator, const QString &fileName);
    void swapQtTranslator(const QString &language);
    void completeWindow();
    void confirmFactoryReset();
    void factoryReset();

    Ui::MainThread *ui;
    uint16_t empty_curve[CURVE_KNOTS] = {};
    config_report_ ui_config{};   // the record model's edited record, as the widgets show it
    uint8_t current_profile = 0;
    QTranslator appTranslator;
    QTranslator qtTranslator;
    QString currentLanguage;
    bool device_connected = false;
    static constexpr const CurvePresetRow (&curve_presets)[PresetCount] = CURVE_PRESET_TABLE;

    // The parts (each file says why it exists).
    UnitRecord *record = nullptr;
    RecordView *view = nullptr;
    CurveMarkers *markers = nullptr;
    Presence *presence = nullptr;
    Calibration *calibration = nullptr;
    UndoControls *undoControls = nullptr;
    UnitNotices *notices = nullptr;
    UnitChooser *unitChooser = nullptr;
    InactivityBanner *inactivityBanner = nullptr;
    std::unique_ptr<Legibility> legibility;
    std::unique_ptr<ConfigFiles> files;
    StatePicture *picture = nullptr;
    LiveValues live;
    bool simulated = false;
    // Start-up: the first frame is painted before what it does not show is set up.
    bool firstFramePainted = false;
    QThread *workerThread = nullptr;
    Worker *worker = nullptr;
};
