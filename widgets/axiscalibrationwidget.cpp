#include "axiscalibrationwidget.h"
#include "ui_axiscalibrationwidget.h"

AxisCalibrationWidget::AxisCalibrationWidget(QWidget *parent) : QWidget(parent), ui(new Ui::AxisCalibrationWidget) { ui->setupUi(this); }
AxisCalibrationWidget::~AxisCalibrationWidget() { delete ui; }
quint16 AxisCalibrationWidget::lowPin() const { return lowPinValue; }
quint16 AxisCalibrationWidget::highPin() const { return highPinValue; }
void AxisCalibrationWidget::setLowPin(quint16 v) { lowPinValue = v; }
void AxisCalibrationWidget::setHighPin(quint16 v) { highPinValue = v; }
void AxisCalibrationWidget::setPins(quint16 l, quint16 h) { lowPinValue = l; highPinValue = h; }
void AxisCalibrationWidget::setSensorValue(quint16 v) { sensorValue = v; }
void AxisCalibrationWidget::setOutputValue(quint16 v) { outputValue = v; }
void AxisCalibrationWidget::setHorizontal(bool h) { horizontal = h; }
void AxisCalibrationWidget::setBarOffset(int o) { barOffset = o; }
void AxisCalibrationWidget::setTitle(const QString &t) { title = t; }
void AxisCalibrationWidget::setSensorTitle(const QString &t) { sensorTitle = t; }
void AxisCalibrationWidget::setBarColor(const QColor &c) { barColor = c; }
void AxisCalibrationWidget::setPinDragColor(const QColor &c) { pinDragColor = c; }
void AxisCalibrationWidget::setPinHoverColor(const QColor &c) { pinHoverColor = c; }
int32_t AxisCalibrationWidget::map(int32_t x, int32_t, int32_t, int32_t, int32_t) { return x; }
void AxisCalibrationWidget::mousePressEvent(QMouseEvent *) {}
void AxisCalibrationWidget::mouseReleaseEvent(QMouseEvent *) {}
void AxisCalibrationWidget::mouseMoveEvent(QMouseEvent *) {}
void AxisCalibrationWidget::leaveEvent(QEvent *) {}
void AxisCalibrationWidget::paintEvent(QPaintEvent *) {}
void AxisCalibrationWidget::resizeEvent(QResizeEvent *) {}
int AxisCalibrationWidget::valueAxisLength() const { return 0; }
quint16 AxisCalibrationWidget::placedPin(char, quint16) const { return 0; }
void AxisCalibrationWidget::movePins(int, int) {}
