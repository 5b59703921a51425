#include "curveeditor.h"
#include "ui_curveeditor.h"

CurveEditor::CurveEditor(QWidget *parent) : QWidget(parent), ui(new Ui::CurveEditor) { ui->setupUi(this); }
CurveEditor::~CurveEditor() { delete ui; }
void CurveEditor::getKnobs(quint16 *values, quint8 count) const { for (int i = 0; i < count && i < knobCount; ++i) values[i] = knobs[i].value; }
void CurveEditor::setKnobs(const quint16 *values, quint8 count) { for (int i = 0; i < count && i < knobCount; ++i) knobs[i].value = values[i]; }
void CurveEditor::setReadOnly(bool r) { editable = !r; }
int CurveEditor::getSplinePoint(int p1, int, int) { return p1; }
void CurveEditor::repaintit() {}
void CurveEditor::mousePressEvent(QMouseEvent *) {}
void CurveEditor::mouseReleaseEvent(QMouseEvent *) {}
void CurveEditor::mouseMoveEvent(QMouseEvent *) {}
void CurveEditor::paintEvent(QPaintEvent *) {}
void CurveEditor::resizeEvent(QResizeEvent *) {}
