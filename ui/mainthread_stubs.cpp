// Stand-ins for slot groups whose files are not in the tree yet.
#include "ui/mainthread.h"
#include "ui/mainthread_stubs_config.h"
#include "ui/filedialogs.h"

#ifdef KORVANTA_STUB_MAINTHREAD_PROFILES
// Gives three groups of functions minimal bodies, each group compiled in by its own macro. In the
// profiles group the presets are all zero, and a smoothing or preset slot only calls
// configChanged(), which gathers the widgets as they stand and sends the record. The file group
// does nothing, and the dialog group returns empty names without opening a window.
const uint16_t MainThread::curve_presets[6][16] = {};
void MainThread::update_ro_shapes() {}
// Only the number is stored, cut to its low byte (-1 becomes 255); the editor keeps its knots.
void MainThread::current_profile_changed(int profile) { current_profile = static_cast<uint8_t>(profile); }
void MainThread::widget_ro_1_clicked() {}
void MainThread::widget_ro_2_clicked() {}
void MainThread::widget_ro_3_clicked() {}
// Neighbouring buttons stay checked here, and gatherSmoothing() lets the last one win: 0 and 2
// checked give level 2.
void MainThread::on_pushButton_cl_ns_clicked() { configChanged(); }
void MainThread::on_pushButton_cl_ls_clicked() { configChanged(); }
void MainThread::on_pushButton_cl_hs_clicked() { configChanged(); }
void MainThread::on_pushButton_br_ns_clicked() { configChanged(); }
void MainThread::on_pushButton_br_ls_clicked() { configChanged(); }
void MainThread::on_pushButton_br_hs_clicked() { configChanged(); }
void MainThread::on_pushButton_gs_ns_clicked() { configChanged(); }
void MainThread::on_pushButton_gs_ls_clicked() { configChanged(); }
void MainThread::on_pushButton_gs_hs_clicked() { configChanged(); }
void MainThread::on_pushButton_Linear_clicked() { configChanged(); }
void MainThread::on_pushButton_exp1_clicked() { configChanged(); }
void MainThread::on_pushButton_exp2_clicked() { configChanged(); }
void MainThread::on_pushButton_arctg_clicked() { configChanged(); }
void MainThread::on_pushButton_tg_clicked() { configChanged(); }
void MainThread::on_pushButton_inverse_clicked() { configChanged(); }
#endif

#ifdef KORVANTA_STUB_MAINTHREAD_FILES
void MainThread::loadFromFile() {}
void MainThread::saveToFile() {}
#endif

#ifdef KORVANTA_STUB_FILEDIALOGS
QString FileDialogs::getSaveFileName(QWidget *, const QString &, const QString &) { return QString(); }
QString FileDialogs::getOpenFileName(QWidget *, const QString &, const QString &) { return QString(); }
void FileDialogs::information(QWidget *, const QString &, const QString &) {}
#endif
