// SPDX-License-Identifier: MIT
// The window: builds the form, makes its parts and wires them, and runs the worker thread.
#include "ui/mainthread.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

#include "device/worker.h"
#include "ui/calibration.h"
#include "ui/clutchdimming.h"
#include "ui/configfiles.h"
#include "ui/curvemarkers.h"
#include "ui/filedialogs.h"
#include "ui/inactivitybanner.h"
#include "ui/keyboardaccess.h"
#include "ui/language.h"
#include "ui/languagebar.h"
#include "ui/legibility.h"
#include "ui/presence.h"
#include "ui/recordview.h"
#include "ui/screenfit.h"
#include "ui/statepicture.h"
#include "ui/tracepage.h"
#include "ui/undocontrols.h"
#include "ui/unitchooser.h"
#include "ui/unitnotices.h"
#include "ui/unitrecord.h"
#include "ui/windowbackground.h"
#include "ui/windowtext.h"
#include "ui_mainthread.h"
#include "widgets/fileicon.h"
#include "widgets/palette.h"

namespace {
struct AxisDefaults {
    quint16 low, high, sensor, output;
};

void setUpAxis(AxisCalibrationWidget *axis, const AxisDefaults &d)
{
    axis->setBarColor(barFillColor());
    axis->setHorizontal(false);
    axis->setBarOffset(10);
    axis->setPins(d.low, d.high);
    axis->setSensorValue(d.sensor);
    axis->setOutputValue(d.output);
    // Black and white marks would vanish on the dark sheet or look like the frame.
    axis->setPinDragColor(Qt::white);
    axis->setPinHoverColor(highlightColor());
}

QString simulatedSuffix() { return MainThread::tr(" (simulated pedal set)"); }

// Reads the buttons' icons before they are first painted, one a turn of the
// event loop, so that opening their page does not wait for all of them.
void readIconsOneATurn(QObject *context, std::vector<QPointer<QPushButton>> buttons)
{
    if (buttons.empty())
        return;
    QTimer::singleShot(0, context, [context, buttons]() mutable {
        if (QPushButton *button = buttons.back())
            button->icon().pixmap(button->iconSize());
        buttons.pop_back();
        readIconsOneATurn(context, std::move(buttons));
    });
}
}

MainThread::MainThread(QWidget *parent) : MainThread(makeHidapiLink(), parent) {}

MainThread::MainThread(std::unique_ptr<HidLink> link, QWidget *parent)
    : MainThread(std::move(link), UnitWanted{}, parent)
{
}

MainThread::MainThread(std::unique_ptr<HidLink> link, const UnitWanted &wanted, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainThread)
{
    // The sheet goes in before the form is built: applied afterwards it would
    // restyle every widget once more.
    QFile styleFile(QStringLiteral(":qdarkstyle/style.qss"));
    const bool dark = styleFile.exists();
    if (!dark) {
        std::fputs("Unable to set stylesheet, file not found\n", stdout);
        std::fflush(stdout);
        qApp->setStyleSheet(Legibility::sheet());
    } else {
        styleFile.open(QFile::ReadOnly | QFile::Text);
        QTextStream stream(&styleFile);
        qApp->setStyleSheet(stream.readAll() + Legibility::sheet());
    }

    ui->setupUi(this);
    // Qt's default look gets a light background on the pages; set on the
    // dark sheet's pages it would hide the sheet. Kept out of the form,
    // because setting and clearing it restyles both pages twice.
    if (!dark) {
        ui->tabWidget->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    } else {
        // The dark sheet gives the central widget, the pages and the picture
        // the window's own background, which the window has painted already
        // under them: filling each again (twice, the palette and then the
        // sheet) was much of what a resize painted.
        for (QWidget *container : {ui->centralWidget, ui->tab, ui->tab_2, static_cast<QWidget *>(ui->label)})
            container->setAttribute(Qt::WA_NoSystemBackground);
        new WindowBackground(this, ui->tabWidget->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly));
    }

    // Read when the Shaping page is first painted, not before the first frame.
    for (const CurvePresetRow &row : curve_presets) {
        auto *button = ui->centralWidget->findChild<QPushButton *>(QLatin1String(row.button));
        if (!button)
            continue;
        button->setIcon(fileIcon(QStringLiteral(":/Images/") + QLatin1String(row.icon)));
        // The form's presets reach their slots by name; a preset without a
        // slot of its own is applied from its row.
        const QByteArray slot = QByteArray("on_") + row.button + "_clicked()";
        if (metaObject()->indexOfSlot(slot.constData()) < 0) {
            const CurvePreset preset = row.preset;
            connect(button, &QPushButton::clicked, this, [this, preset] { applyPreset(preset); });
        }
    }

    record = new UnitRecord(this);
    view = new RecordView(*ui, *record, this);
    markers = new CurveMarkers(ui->widget_shape, view->previews(),
                               {ui->label_used_1, ui->label_used_2, ui->label_used_3}, this);
    presence = new Presence(this);

    // Until the unit sends its first packets the axes show these values.
    const AxisDefaults defaults[PedalCount] = {
        {2024, 2500, 0, 0}, {2024, 2500, 2200, 100}, {1024, 3000, 500, FULL_SCALE}};
    for (size_t i = 0; i < PedalCount; ++i)
        setUpAxis(view->controls(i).axis, defaults[i]);
    retranslateAxisCaptions();

    for (CurveEditor *preview : view->previews())
        preview->setReadOnly(true);

    ui->pushButton_dummy1->hide();
    ui->pushButton_dummy2->hide();
    ui->pushButton_dummy3->hide();
    ui->pushButton_dummy4->hide();
    ui->checkBox_spacer->hide();
    ui->checkBox_spacer2->hide();

    // The record model is the only way to the unit; the window shows what it holds.
    connect(record, &UnitRecord::sendToUnit, this, &MainThread::putConfigPacket);
    connect(record, &UnitRecord::changed, this, [this](UnitRecord::Fields fields) { showRecord(fields); });
    connect(record, &UnitRecord::stateChanged, this, [this] { view->setEditable(record->editingAllowed()); });
    connect(view, &RecordView::editorMoved, this, &MainThread::editorMoved);
    connect(presence, &Presence::pedalMoved, this, &MainThread::pedalMoved);
    connect(ui->comboBox_CurrProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainThread::current_profile_changed);
    connect(ui->widget_ro_1, &CurveEditor::clicked, this, &MainThread::widget_ro_1_clicked);
    connect(ui->widget_ro_2, &CurveEditor::clicked, this, &MainThread::widget_ro_2_clicked);
    connect(ui->widget_ro_3, &CurveEditor::clicked, this, &MainThread::widget_ro_3_clicked);
    connect(ui->pushButton_load, &QPushButton::clicked, this, &MainThread::loadFromFile);
    connect(ui->pushButton_save, &QPushButton::clicked, this, &MainThread::saveToFile);
    // Before the flags: the choice of pedal set, shown when several are plugged in.
    unitChooser = new UnitChooser(ui->centralWidget, ui->horizontalLayout,
                                  ui->horizontalLayout->indexOf(ui->pushButton_reset) + 1);
    auto *languages = new LanguageBar(ui->centralWidget, ui->horizontalLayout);
    connect(languages, &LanguageBar::languagePicked, this, &MainThread::loadLanguage);

    undoControls = new UndoControls(*record, ui->pushButton_undo, ui->pushButton_redo, this);
    for (size_t i = 0; i < PedalCount; ++i)
        undoControls->watchDrags(view->controls(i).axis);
    undoControls->watchDrags(ui->widget_shape);
    calibration = new Calibration(*view, *record, this);
    // The calibration dialog goes over the picture, clear of the axes.
    calibration->placeDialogsOver(ui->label);
    for (size_t i = 0; i < PedalCount; ++i) {
        const Pedal pedal = static_cast<Pedal>(i);
        connect(view->controls(i).calibrateButton, &QPushButton::clicked, this,
                [this, pedal] { calibration->openFor(pedal); });
    }
    connect(ui->pushButton_reset, &QPushButton::clicked, this, &MainThread::confirmFactoryReset);
    files = std::make_unique<ConfigFiles>(*record, this);

    legibility = std::make_unique<Legibility>(*ui);
    // The window within its screen: the first size, and pages that scroll
    // where the screen is too small for them (ui/screenfit.h).
    auto *screenFit = new ScreenFit(this, ui->tabWidget, ui->horizontalLayout);
    // A switched-off clutch's column dimmed (ui/clutchdimming.h).
    new ClutchDimming(*record, {ui->widget_axis_clutch, ui->pushButton_cl_ns, ui->pushButton_cl_ls,
                                ui->pushButton_cl_hs, ui->pushButton_cl_calibrate}, this);
    notices = new UnitNotices(*record, ui->statusBar, ui->label, ui->widget_shape);
    inactivityBanner = new InactivityBanner(ui->statusBar);
    picture = new StatePicture(ui->label, this);

    // The keyboard: Ctrl+S and Ctrl+O, the tab order, no stops on what shows
    // nothing (ui/keyboardaccess.h); the order is laid again once the window,
    // shown on a small screen, has moved its widgets into scroll areas.
    auto *keyboard = new KeyboardAccess(*ui, this);
    connect(screenFit, &ScreenFit::contentsWrapped, keyboard, &KeyboardAccess::applyTabOrder);

    // retranslateUi rewrites the title on every language change.
    connect(this, &QWidget::windowTitleChanged, this, &MainThread::markSimulatedTitle);

    loadLanguage(initialLanguageFor(systemLocaleName()));

    empty_config();
    refreshAllConfigs();
    // Nothing may be edited before the unit is connected and has sent its record.
    view->setEditable(record->editingAllowed());

    workerThread = new QThread;
    worker = new Worker(std::move(link));
    worker->moveToThread(workerThread);
    connect(workerThread, &QThread::started, worker, &Worker::processData);
    connect(worker, &Worker::putLinkOpened, record, &UnitRecord::setLinkOpened);
    connect(record, &UnitRecord::writesFor, worker, &Worker::setWriteConnection, Qt::DirectConnection);
    connect(worker, &Worker::putChangeDropped, record, &UnitRecord::noteChangeDropped);
    connect(record, &UnitRecord::readBackWanted, worker, &Worker::requestConfig, Qt::DirectConnection);
    connect(worker, &Worker::putSensorSamples, calibration, &Calibration::takeSamples);
    connect(worker, &Worker::putUnitChoice, this, [this](const UnitChoice &choice) {
        unitChooser->showChoice(choice);
        notices->setUnitName(unitChooser->chosenName());
    });
    // The worker takes the choice on its own thread's next pass.
    connect(unitChooser, &UnitChooser::unitChosen, worker, &Worker::chooseUnit, Qt::DirectConnection);
    connect(worker, &Worker::putGamepadPacket, this, &MainThread::getGamepadPacket);
    connect(worker, &Worker::putConnectionState, this, &MainThread::showConnectionState);
    connect(worker, &Worker::putConnectedDeviceInfo, this, &MainThread::showConnectDeviceInfo);
    connect(worker, &Worker::putSensorPacket, this, &MainThread::setSensorsValue);
    // The worker's loop never returns to its event loop, so writes are staged
    // on the caller's thread.
    connect(this, &MainThread::putConfigPacket, worker, &Worker::setWrite, Qt::DirectConnection);
    connect(worker, &Worker::putReadBackOrder, record, &UnitRecord::setReadBackOrder);
    connect(worker, &Worker::gotConfig, this, &MainThread::SetNewConfig);
    connect(worker, &Worker::putConfigUnreadable, this, &MainThread::showConfigUnreadable);
    connect(worker, &Worker::putChangeNotConfirmed, this, &MainThread::showChangeNotConfirmed);

    // The live trace and the sensor noise: a page of their own (ui/tracepage.h).
    auto *tracePage = new TracePage(*record, ui->tabWidget);
    connect(worker, &Worker::putSensorSamples, tracePage, &TracePage::takeSamples);
    connect(worker, &Worker::putOutputSamples, tracePage, &TracePage::takeOutputs);
    keyboard->addPage(tracePage->tabStops());

    // Before the loop starts, so no other unit is opened first.
    if (!wanted.path.empty())
        worker->chooseUnit(QString::fromStdString(wanted.path));
    else if (!wanted.serial.empty())
        worker->chooseSerial(QString::fromStdString(wanted.serial));
    registerDeviceMetaTypes();
    workerThread->start();
}

MainThread::~MainThread()
{
    worker->requestStop();
    // processData returns into the thread's event loop; quit ends that too.
    workerThread->quit();
    workerThread->wait();
    delete worker;
    delete workerThread;
    delete ui;
}

bool MainThread::event(QEvent *event)
{
    // What the first frame does not show waits until it is painted.
    if (event->type() == QEvent::Paint && !firstFramePainted) {
        firstFramePainted = true;
        QTimer::singleShot(0, this, &MainThread::completeWindow);
    }
    const bool handled = QMainWindow::event(event);
    // Each polish of the sheet sets the window's second fill again.
    if ((event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        && findChild<WindowBackground *>(QString(), Qt::FindDirectChildrenOnly))
        WindowBackground::dropSheetFill(this);
    return handled;
}

void MainThread::completeWindow()
{
#ifndef Q_OS_WIN
    // Windows takes the icon from the executable's resources.
    setWindowIcon(QIcon(QStringLiteral(":/Images/logo.png")));
#endif
    picture->prepareConnected();
    // The Shaping page's preset icons, read before that page is first opened.
    std::vector<QPointer<QPushButton>> presets;
    for (const CurvePresetRow &row : curve_presets)
        if (auto *button = ui->centralWidget->findChild<QPushButton *>(QLatin1String(row.button)))
            presets.push_back(button);
    readIconsOneATurn(this, std::move(presets));
}

void MainThread::retranslateAxisCaptions()
{
    // The form does not own these captions; the window sets them in code.
    for (size_t i = 0; i < PedalCount; ++i) {
        view->controls(i).axis->setTitle(WindowText::pedalName(i));
        view->controls(i).axis->setSensorTitle(tr("Датчик"));
    }
}

void MainThread::setFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    files->setDialogs(std::move(dialogs));
}

void MainThread::setSimulated(bool on)
{
    simulated = on;
    markSimulatedTitle();
}

void MainThread::setCalibrationCaptureTime(int milliseconds)
{
    calibration->setCaptureTime(milliseconds);
}

void MainThread::markSimulatedTitle()
{
    const QString suffix = simulatedSuffix();
    const QString title = windowTitle();
    if (simulated && !title.endsWith(suffix))
        setWindowTitle(title + suffix);
    else if (!simulated && title.endsWith(suffix))
        setWindowTitle(title.left(title.size() - suffix.size()));
}

// The record and the controls.

void MainThread::showRecord(unsigned fields)
{
    ui_config = record->edited();
    view->showFields(ui_config, UnitRecord::Fields(fields), current_profile);
    // A profile, the clutch switch or a pin may have changed.
    showCurveUsers();
}

void MainThread::showCurveUsers()
{
    markers->showUsers(ui_config, current_profile, device_connected);
}

const config_report_ &MainThread::config() const
{
    return record->edited();
}

void MainThread::gatherAllConfig()
{
    record->stage(view->gather(record->edited()));
    ui_config = record->edited();
}

void MainThread::configChanged()
{
    record->replace(view->gather(record->edited()));
    ui_config = record->edited();
}

void MainThread::refreshAllConfigs()
{
    showRecord(UnitRecord::AllFields);
}

void MainThread::empty_config()
{
    record->showEmpty();
}

void MainThread::SetNewConfig(config_report_ config_buff)
{
    // A record older than the window's last send changes nothing, and so
    // leaves a calibration under way alone.
    if (!record->readBackOutdated())
        calibration->abandon();
    record->takeReadBack(config_buff);
}

void MainThread::showConfigUnreadable()
{
    record->noteReadBackFailed();
}

void MainThread::showChangeNotConfirmed()
{
    record->noteChangeNotConfirmed();
}

void MainThread::editorMoved()
{
    uint16_t knots[CURVE_KNOTS];
    view->editorKnots(knots);
    record->setCurve(current_profile, knots);
}

void MainThread::update_ro_shapes()
{
    uint16_t knots[CURVE_KNOTS];
    view->editorKnots(knots);
    record->showCurve(current_profile, knots);
}

// Profiles, smoothing and presets.

void MainThread::current_profile_changed(int current_profile)
{
    this->current_profile = static_cast<uint8_t>(current_profile);
    view->showFields(ui_config, UnitRecord::Curves, this->current_profile);
    showCurveUsers();
}

void MainThread::selectProfile(uint8_t profile)
{
    current_profile_changed(profile);
    ui->comboBox_CurrProfile->setCurrentIndex(current_profile);
}

void MainThread::widget_ro_1_clicked() { selectProfile(0); }
void MainThread::widget_ro_2_clicked() { selectProfile(1); }
void MainThread::widget_ro_3_clicked() { selectProfile(2); }

void MainThread::on_pushButton_cl_ns_clicked() { view->smoothingClicked(Clutch, 0); }
void MainThread::on_pushButton_cl_ls_clicked() { view->smoothingClicked(Clutch, 1); }
void MainThread::on_pushButton_cl_hs_clicked() { view->smoothingClicked(Clutch, 2); }
void MainThread::on_pushButton_br_ns_clicked() { view->smoothingClicked(Brake, 0); }
void MainThread::on_pushButton_br_ls_clicked() { view->smoothingClicked(Brake, 1); }
void MainThread::on_pushButton_br_hs_clicked() { view->smoothingClicked(Brake, 2); }
void MainThread::on_pushButton_gs_ns_clicked() { view->smoothingClicked(Gas, 0); }
void MainThread::on_pushButton_gs_ls_clicked() { view->smoothingClicked(Gas, 1); }
void MainThread::on_pushButton_gs_hs_clicked() { view->smoothingClicked(Gas, 2); }

void MainThread::applyPreset(CurvePreset preset)
{
    record->setCurve(current_profile, curve_presets[preset].knots);
}

void MainThread::on_pushButton_Linear_clicked() { applyPreset(PresetLinear); }
void MainThread::on_pushButton_exp1_clicked() { applyPreset(PresetExp1); }
void MainThread::on_pushButton_exp2_clicked() { applyPreset(PresetExp2); }
void MainThread::on_pushButton_arctg_clicked() { applyPreset(PresetArctg); }
void MainThread::on_pushButton_tg_clicked() { applyPreset(PresetTg); }
void MainThread::on_pushButton_inverse_clicked() { applyPreset(PresetInverse); }

void MainThread::confirmFactoryReset()
{
    if (!record->editingAllowed())
        return;
    auto *box = new QMessageBox(QMessageBox::Question, tr("Заводские настройки"),
                                tr("Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и "
                                   "профили педалей будут заменены. Это действие можно отменить."),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("factoryResetQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *reset = box->addButton(tr("Сбросить"), QMessageBox::AcceptRole);
    reset->setObjectName(QStringLiteral("pushButton_reset_confirm"));
    QPushButton *keep = box->addButton(tr("Отмена"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("pushButton_reset_cancel"));
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    connect(box, &QMessageBox::buttonClicked, this, [this, reset](QAbstractButton *clicked) {
        if (clicked == reset)
            factoryReset();
    });
    box->open();
}

void MainThread::factoryReset()
{
    // The unit may have gone while the question was open; the record refuses then.
    config_report_ factory = record->edited();
    fillFactoryConfig(factory);
    record->replace(factory);
}

// Files.

void MainThread::saveToFile()
{
    // What the controls show is what is saved.
    gatherAllConfig();
    files->saveRecord();
}

void MainThread::loadFromFile()
{
    files->loadRecord();
}

// The live display and the connection.

void MainThread::getGamepadPacket(GamepadPacket buff)
{
    const auto outputs = gamepadOutputs(buff);
    if (!outputs)
        return;
    for (size_t i = 0; i < PedalCount; ++i)
        view->controls(i).axis->setOutputValue((*outputs)[i]);
    if (live.takeGamepad(buff))
        markers->takeLive(live);
}

void MainThread::setSensorsValue(SensorPacket buff)
{
    const auto raw = sensorValues(buff);
    if (!raw)
        return;
    for (size_t i = 0; i < PedalCount; ++i)
        view->controls(i).axis->setSensorValue((*raw)[i]);
    calibration->takeRawValues(*raw);
    if (live.takeSensors(buff))
        markers->takeLive(live);
    presence->takeRawValues(*raw, device_connected, pedalInUse(record->edited(), Clutch));
}

void MainThread::showConnectDeviceInfo(bool connected)
{
    const bool changed = connected != device_connected;
    device_connected = connected;
    if (changed) {
        presence->takeRawValues({}, false);
        calibration->abandon();
    }
    // Every open may have found another unit (a second set still plugged in),
    // so nothing is edited until this connection's own record has arrived.
    record->setConnected(connected);
    if (changed) {
        picture->showFor(device_connected);
        showCurveUsers();
    }
    notices->setConnected(connected);
    // A flag the box cannot show stays shown as unknown.
    if (connected && ui_config.clutch_enabled == 1)
        ui->checkBox_clutch->setCheckState(Qt::Checked);
}

void MainThread::showConnectionState(ConnectionState state, QString deviceNode)
{
    notices->setConnectionState(state, deviceNode);
}

void MainThread::showInactivityWarning(int millisecondsLeft)
{
    inactivityBanner->warn(millisecondsLeft);
}

void MainThread::hideInactivityWarning()
{
    inactivityBanner->clearWarning();
}

// The picture.

QSize MainThread::largestPictureSize() const
{
    // The label never gets larger than the window, and the window no larger
    // than its screen unless it is resized past it.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = where ? where->availableSize() : QSize();
    return screenSize.expandedTo(size());
}

void MainThread::resizeEvent(QResizeEvent *)
{
    picture->windowResized(largestPictureSize(), device_connected);
}

// The language.

void MainThread::swapTranslator(QTranslator &translator, const QString &fileName)
{
    QCoreApplication::removeTranslator(&translator);
    // A language without a catalogue stays removed, so its texts show as written.
    if (translator.load(QStringLiteral(":/languages/") + fileName))
        QCoreApplication::installTranslator(&translator);
}

void MainThread::loadLanguage(QString rLanguage)
{
    if (currentLanguage == rLanguage)
        return;
    currentLanguage = rLanguage;
    QLocale::setDefault(QLocale(currentLanguage));
    swapTranslator(appTranslator, QStringLiteral("Korvanta_app_%1.qm").arg(rLanguage));
    swapQtTranslator(rLanguage);
}

void MainThread::swapQtTranslator(const QString &language)
{
    // Qt's own texts (its dialogs' buttons, the file dialog): the bundle's
    // catalogue, else the one of the Qt the tool runs on. English is Qt's own.
    QCoreApplication::removeTranslator(&qtTranslator);
    const QString name = QStringLiteral("qtbase_") + language;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtPath = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (qtTranslator.load(name, QStringLiteral(":/languages")) || qtTranslator.load(name, qtPath))
        QCoreApplication::installTranslator(&qtTranslator);
}

void MainThread::slotLanguageChanged_ru() { loadLanguage(QStringLiteral("ru")); }
void MainThread::slotLanguageChanged_en() { loadLanguage(QStringLiteral("en")); }
void MainThread::slotLanguageChanged_fr() { loadLanguage(QStringLiteral("fr")); }
void MainThread::slotLanguageChanged_de() { loadLanguage(QStringLiteral("de")); }
void MainThread::slotLanguageChanged_fi() { loadLanguage(QStringLiteral("fi")); }

void MainThread::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        // Follows the system as it is, even to a language the tool lacks.
        loadLanguage(languageOfLocale(systemLocaleName()));
        break;
    case QEvent::LanguageChange:
        ui->retranslateUi(this);
        retranslateAxisCaptions();
        unitChooser->retranslate();
        notices->retranslate();
        legibility->retranslate();
        showCurveUsers();
        inactivityBanner->retranslate();
        break;
    default:
        break;
    }
    QMainWindow::changeEvent(event);
}
