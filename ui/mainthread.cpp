// SPDX-License-Identifier: MIT
// The window itself: its construction, the worker thread, the title and the state picture.
#include "ui/mainthread.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStackedWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <utility>

#include "device/worker.h"
#include "ui/filedialogs.h"
#include "ui/language.h"
#include "ui_mainthread.h"
#include "widgets/boundedpicture.h"
#include "widgets/fileicon.h"
#include "widgets/palette.h"

namespace {
struct AxisDefaults {
    quint16 low, high, sensor, output;
};

void setUpAxis(AxisCalibrationWidget *axis, const AxisDefaults &d)
{
    axis->setBarColor(accentColor());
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
}

MainThread::MainThread(QWidget *parent) : MainThread(makeHidapiLink(), parent) {}

MainThread::MainThread(std::unique_ptr<HidLink> link, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainThread), fileDialogs(std::make_unique<FileDialogs>())
{
    // The sheet goes in before the form is built: applied afterwards it would
    // restyle every widget once more.
    QFile styleFile(QStringLiteral(":qdarkstyle/style.qss"));
    const bool dark = styleFile.exists();
    if (!dark) {
        std::fputs("Unable to set stylesheet, file not found\n", stdout);
        std::fflush(stdout);
        qApp->setStyleSheet(legibilitySheet());
    } else {
        styleFile.open(QFile::ReadOnly | QFile::Text);
        QTextStream stream(&styleFile);
        qApp->setStyleSheet(stream.readAll() + legibilitySheet());
    }

    ui->setupUi(this);
    // Qt's default look gets a light background on the pages; set on the
    // dark sheet's pages it would hide the sheet. Kept out of the form,
    // because setting and clearing it restyles both pages twice.
    if (!dark) {
        ui->tabWidget->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    } else {
        // The dark sheet gives the central widget and the pages the window's
        // own background, which the window has painted already under them:
        // filling each again (twice, the palette and then the sheet) was much
        // of what a resize painted. (The pages' stack also fills over the
        // corners of the rounded frame, so it keeps its fill.)
        for (QWidget *container : {ui->centralWidget, ui->tab, ui->tab_2})
            container->setAttribute(Qt::WA_NoSystemBackground);
    }

    // Read when the Shaping page is first painted, not before the first frame.
    // The file names do not follow the buttons; each shows its button's curve.
    const std::pair<QPushButton *, const char *> presetIcons[] = {
        {ui->pushButton_Linear, "linear.png"}, {ui->pushButton_exp1, "exp2.png"}, {ui->pushButton_exp2, "exp4.png"},
        {ui->pushButton_arctg, "exp1.png"},    {ui->pushButton_tg, "exp3.png"},   {ui->pushButton_inverse, "inverse.png"},
    };
    for (const auto &[button, file] : presetIcons)
        button->setIcon(fileIcon(QStringLiteral(":/Images/") + QLatin1String(file)));

    axes = {{
        {ui->widget_axis_gas, {ui->pushButton_gs_ns, ui->pushButton_gs_ls, ui->pushButton_gs_hs},
         ui->comboBox_gas_profile, &config_report_::gas_low, &config_report_::gas_high,
         &config_report_::gas_profile, &config_report_::gas_smoothing,
         ui->pushButton_gs_calibrate},
        {ui->widget_axis_brake, {ui->pushButton_br_ns, ui->pushButton_br_ls, ui->pushButton_br_hs},
         ui->comboBox_brake_profile, &config_report_::brake_low, &config_report_::brake_high,
         &config_report_::brake_profile, &config_report_::brake_smoothing,
         ui->pushButton_br_calibrate},
        {ui->widget_axis_clutch, {ui->pushButton_cl_ns, ui->pushButton_cl_ls, ui->pushButton_cl_hs},
         ui->comboBox_clutch_profile, &config_report_::clutch_low, &config_report_::clutch_high,
         &config_report_::clutch_profile, &config_report_::clutch_smoothing,
         ui->pushButton_cl_calibrate},
    }};
    previews = {ui->widget_ro_1, ui->widget_ro_2, ui->widget_ro_3};
    setUpMarkers();

    // Until the unit sends its first packets the axes show these values.
    const AxisDefaults defaults[AxisCount] = {
        {2024, 2500, 0, 0}, {2024, 2500, 2200, 100}, {1024, 3000, 500, FULL_SCALE}};
    for (size_t i = 0; i < axes.size(); ++i)
        setUpAxis(axes[i].axis, defaults[i]);
    retranslateAxisCaptions();

    for (CurveEditor *preview : previews)
        preview->setReadOnly(true);

    ui->pushButton_dummy1->hide();
    ui->pushButton_dummy2->hide();
    ui->pushButton_dummy3->hide();
    ui->pushButton_dummy4->hide();
    ui->checkBox_spacer->hide();
    ui->checkBox_spacer2->hide();

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // A dragged knob must reach its preview before the record is gathered from
    // the previews, so update_ro_shapes is connected first.
    connect(ui->widget_shape, &CurveEditor::knob_moved, this, &MainThread::update_ro_shapes);
    connect(ui->comboBox_CurrProfile, indexChanged, this, &MainThread::current_profile_changed);
    for (const AxisControls &a : axes) {
        connect(a.axis, &AxisCalibrationWidget::PinMoved, this, &MainThread::configChanged);
        connect(a.profileBox, indexChanged, this, &MainThread::configChanged);
    }
    connect(ui->widget_shape, &CurveEditor::knob_moved, this, &MainThread::configChanged);
    connect(ui->widget_ro_1, &CurveEditor::clicked, this, &MainThread::widget_ro_1_clicked);
    connect(ui->widget_ro_2, &CurveEditor::clicked, this, &MainThread::widget_ro_2_clicked);
    connect(ui->widget_ro_3, &CurveEditor::clicked, this, &MainThread::widget_ro_3_clicked);
    connect(ui->checkBox_clutch, &QCheckBox::clicked, this, &MainThread::configChanged);
    connect(ui->pushButton_load, &QPushButton::clicked, this, &MainThread::loadFromFile);
    connect(ui->pushButton_save, &QPushButton::clicked, this, &MainThread::saveToFile);
    connect(ui->pushButton_en, &QPushButton::clicked, this, &MainThread::slotLanguageChanged_en);
    connect(ui->pushButton_ru, &QPushButton::clicked, this, &MainThread::slotLanguageChanged_ru);
    connect(ui->pushButton_fr, &QPushButton::clicked, this, &MainThread::slotLanguageChanged_fr);
    connect(ui->pushButton_de, &QPushButton::clicked, this, &MainThread::slotLanguageChanged_de);
    connect(ui->pushButton_fi, &QPushButton::clicked, this, &MainThread::slotLanguageChanged_fi);
    setUpTools();

    setUpLegibility();

    // retranslateUi rewrites the title on every language change.
    connect(this, &QWidget::windowTitleChanged, this, &MainThread::markSimulatedTitle);

    loadLanguage(initialLanguageFor(systemLocaleName()));

    empty_config();
    refreshAllConfigs();
    // Nothing may be edited before the unit is connected and has sent its record.
    updateControlsEnabled();

    workerThread = new QThread;
    worker = new Worker(std::move(link));
    worker->moveToThread(workerThread);
    connect(workerThread, &QThread::started, worker, &Worker::processData);
    connect(worker, &Worker::putGamepadPacket, this, &MainThread::getGamepadPacket);
    connect(worker, &Worker::putConnectionState, this, &MainThread::showConnectionState);
    connect(worker, &Worker::putConnectedDeviceInfo, this, &MainThread::showConnectDeviceInfo);
    connect(worker, &Worker::putSensorPacket, this, &MainThread::setSensorsValue);
    // The worker's loop never returns to its event loop, so writes are staged
    // on the caller's thread.
    connect(this, &MainThread::putConfigPacket, worker, &Worker::setWrite, Qt::DirectConnection);
    connect(worker, &Worker::gotConfig, this, &MainThread::SetNewConfig);
    connect(worker, &Worker::putConfigUnreadable, this, &MainThread::showConfigUnreadable);
    connect(worker, &Worker::putChangeNotConfirmed, this, &MainThread::showChangeNotConfirmed);
    registerDeviceMetaTypes();
    workerThread->start();
}

bool MainThread::event(QEvent *event)
{
    // What the first frame does not show waits until it is painted.
    if (event->type() == QEvent::Paint && !firstFramePainted) {
        firstFramePainted = true;
        QTimer::singleShot(0, this, &MainThread::completeWindow);
    }
    return QMainWindow::event(event);
}

void MainThread::completeWindow()
{
#ifndef Q_OS_WIN
    // Windows takes the icon from the executable's resources.
    setWindowIcon(QIcon(QStringLiteral(":/Images/logo.png")));
#endif
}

MainThread::~MainThread()
{
    worker->requestStop();
    // processData returns into the thread's event loop; quit ends that too.
    workerThread->quit();
    workerThread->wait();
    delete worker;
    delete workerThread;
    // Clearing the stack reports to the undo buttons, which go with the form.
    delete undoStack;
    delete ui;
}

QString MainThread::pedalName(size_t axis) const
{
    switch (axis) {
    case Gas:
        return tr("Акселератор");
    case Brake:
        return tr("Тормоз");
    default:
        return tr("Сцепление");
    }
}

void MainThread::retranslateAxisCaptions()
{
    // The form does not own these captions; the window sets them in code.
    for (size_t i = 0; i < axes.size(); ++i) {
        axes[i].axis->setTitle(pedalName(i));
        axes[i].axis->setSensorTitle(tr("Датчик"));
    }
}

void MainThread::setFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    fileDialogs = dialogs ? std::move(dialogs) : std::make_unique<FileDialogs>();
}

void MainThread::setSimulated(bool on)
{
    simulated = on;
    markSimulatedTitle();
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

QSize MainThread::largestPictureSize() const
{
    // The label never gets larger than the window, and the window no larger
    // than its screen unless it is resized past it.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = where ? where->availableSize() : QSize();
    return screenSize.expandedTo(size());
}

const QPixmap &MainThread::statePicture(bool connected)
{
    // Decoding the connected picture (2048 x 2048, 16 bits per channel) is far
    // slower than scaling it, so each picture is decoded once, straight to an
    // 8-bit copy of the largest size it can be shown at.
    QPixmap &picture = connected ? connectedPicture : notConnectedPicture;
    if (picture.isNull()) {
        BoundedPicture decoded = decodeBounded(
            connected ? QStringLiteral(":/Images/new-pic.png") : QStringLiteral(":/Images/not_connected.png"),
            pictureBound);
        picture = QPixmap::fromImage(std::move(decoded.image));
    }
    return picture;
}

void MainThread::showStatePicture()
{
    ui->label->setPixmap(statePicture(device_connected));
}

void MainThread::resizeEvent(QResizeEvent *)
{
    // The label scales its own copy as the layout resizes it; the window only
    // hands it a picture the first time and when a window grown past its
    // screen has outgrown the kept copies.
    const QSize largest = largestPictureSize();
    const bool outgrown = largest.width() > pictureBound.width() || largest.height() > pictureBound.height();
    if (outgrown) {
        pictureBound = largest.expandedTo(pictureBound);
        connectedPicture = QPixmap();
        notConnectedPicture = QPixmap();
    }
    if (outgrown || ui->label->pixmap(Qt::ReturnByValue).isNull())
        showStatePicture();
}
