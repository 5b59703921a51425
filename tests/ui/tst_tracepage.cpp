// SPDX-License-Identifier: MIT
// The trace page against the simulated unit with sensor noise: every report of a burst on the trace, the suggestion for a resting pedal, its button sending the level, undo taking it back, and the page's texts whole and reachable.
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

#include "tests/support/eventcounter.h"
#include "tests/support/windowfixture.h"
#include "ui/tracepage.h"
#include "widgets/pedaltrace.h"

namespace {

// Where the pedals rest: the brake in the middle of its pins (220..3820 in
// the sample record, a travel of 3600).
constexpr uint16_t GasRest = 1000, BrakeRest = 1700, ClutchRest = 1000;

// Noise this large counts as movement: no pedal ever rests.
constexpr uint16_t Moving = 80;

const char *const kLanguages[] = {"ru", "en", "de", "fr", "fi"};

// The newest `n` values of a ring, oldest first.
std::vector<PedalTriple> newest(const TraceRing &ring, size_t n)
{
    std::vector<PedalTriple> out;
    for (size_t i = ring.size() > n ? ring.size() - n : 0; i < ring.size(); ++i)
        out.push_back(ring.at(i).values);
    return out;
}

// Empty when the control shows its whole text, else what is cut.
QString cutText(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())
            return QStringLiteral("%1 \"%2\" %3 wide").arg(w->objectName(), button->text()).arg(w->width());
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        const bool cut = label->wordWrap()
                             ? label->height() < label->heightForWidth(label->width())
                             : label->width() < QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (cut)
            return QStringLiteral("%1 \"%2\" %3x%4").arg(w->objectName(), label->text()).arg(w->width()).arg(w->height());
    }
    return QString();
}

} // namespace

class TracePageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void burstReachesTheTraceWhole();
    void chartRepaintsAlone();
    void hiddenChartTakesValuesButIsNotPainted();
    void suggestionShownForARestingNoisyPedal_data();
    void suggestionShownForARestingNoisyPedal();
    void buttonSendsTheLevelAndUndoTakesItBack();
    void movingPedalGetsNoSuggestion();
    void unplugTakesTheSuggestionAway();
    void controlsAreReachableAndNamed();
    void textsAreWhole_data();
    void textsAreWhole();

private:
    // The window against a unit whose brake has this much noise from the
    // start, the trace page showing.
    bool start(uint16_t brakeNoise);
    bool waitForSuggestion(Pedal pedal);
    QPushButton *useButton(const char *pedal) const
    {
        return f->button(qPrintable(QStringLiteral("pushButton_noise_use_") + QLatin1String(pedal)));
    }
    QString reading(const char *pedal) const
    {
        return f->child<QLabel>(qPrintable(QStringLiteral("label_noise_") + QLatin1String(pedal)))->text();
    }

    std::unique_ptr<WindowFixture> f;
    TracePage *page = nullptr;
};

bool TracePageTest::start(uint16_t brakeNoise)
{
    f = std::make_unique<WindowFixture>();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    config_report_ c = unitRecord();
    c.brake_smoothing = 0;
    unit->setConfig(c);
    unit->setPedals(GasRest, BrakeRest, ClutchRest);
    unit->setNoise(Brake, brakeNoise);
    if (!f->startWithUnit(unit))
        return false;
    page = f->window->findChild<TracePage *>();
    if (!page)
        return false;
    f->window->resize(900, 600);
    f->window->show();
    if (!QTest::qWaitForWindowExposed(f->window.get()))
        return false;
    f->child<QTabWidget>("tabWidget")->setCurrentWidget(page);
    return page->isVisible();
}

bool TracePageTest::waitForSuggestion(Pedal pedal)
{
    return QTest::qWaitFor([&] { return page->shownSuggestion(pedal) >= 0; }, 20000);
}

void TracePageTest::cleanup()
{
    page = nullptr;
    f.reset();
}

// A quick stab of the brake: reports queued at once, so that a pass takes
// many of them. Each report's output and raw value is on the trace, in order,
// the peak among them, not only each pass's newest.
void TracePageTest::burstReachesTheTraceWhole()
{
    QVERIFY(start(0));
    f->unit->setReportRate(0);
    constexpr int Reports = 24;   // two reports each, within the unit's queue
    static_assert(2 * Reports <= int(SimulatedPedalUnit::QueueCapacity), "the queue keeps the burst");
    std::vector<PedalTriple> raws, outputs;
    for (int i = 0; i < Reports; ++i) {
        // Up from rest to nearly full travel and back, a report apart.
        const int fromPeak = qAbs(i - Reports / 2);
        const PedalTriple raw{uint16_t(GasRest + i), uint16_t(3700 - 200 * fromPeak), uint16_t(ClutchRest + 2 * i)};
        f->unit->setPedals(raw[0], raw[1], raw[2]);
        f->unit->emitLiveReports();
        const SimulatedPedalUnit::Outputs out = f->unit->currentOutputs();
        raws.push_back(raw);
        outputs.push_back({out.throttle, out.brake, out.clutch});
    }
    PedalTrace *trace = page->trace();
    QVERIFY2(QTest::qWaitFor([&] { return newest(trace->outputTrace(), Reports) == outputs; }, 20000),
             "the outputs of the burst are not all on the trace, in order");
    QVERIFY2(QTest::qWaitFor([&] { return newest(trace->rawTrace(), Reports) == raws; }, 20000),
             "the raw values of the burst are not all on the trace, in order");
    QCOMPARE(f->unit->droppedReports(), 0u);
    // Times of one kind never go back.
    const TraceRing &ring = trace->outputTrace();
    for (size_t i = 1; i < ring.size(); ++i)
        QVERIFY(ring.at(i).timeMs >= ring.at(i - 1).timeMs);
}

// A frame repaints the chart alone, not the page behind it, though the
// window's sheet polished it as it showed, and again after a language switch.
void TracePageTest::chartRepaintsAlone()
{
    QVERIFY(start(0));
    QVERIFY(page->trace()->testAttribute(Qt::WA_OpaquePaintEvent));
    f->button("pushButton_de")->click();
    QCoreApplication::processEvents();
    QVERIFY(page->trace()->testAttribute(Qt::WA_OpaquePaintEvent));
}

// Behind another page the chart keeps every report and paints nothing;
// shown again, it paints what came meanwhile.
void TracePageTest::hiddenChartTakesValuesButIsNotPainted()
{
    QVERIFY(start(0));
    PedalTrace *trace = page->trace();
    auto *tabs = f->child<QTabWidget>("tabWidget");
    tabs->setCurrentIndex(0);
    QVERIFY(!trace->isVisible());
    EventCounter paints(QEvent::Paint);
    trace->installEventFilter(&paints);
    const size_t before = trace->outputTrace().size();
    // A hundred more reports of the stream (100 Hz) arrive while hidden.
    QVERIFY(QTest::qWaitFor([&] { return trace->outputTrace().size() >= before + 100; }, 20000));
    QCOMPARE(paints.count, 0);
    QVERIFY(!trace->repaintPending());
    tabs->setCurrentWidget(page);
    QVERIFY(QTest::qWaitFor([&] { return paints.count > 0; }, 20000));
}

void TracePageTest::suggestionShownForARestingNoisyPedal_data()
{
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    // Peak to peak twice the noise, of a travel of 3600.
    QTest::newRow("+-3: 0.17 %, none") << 3 << 0 << QStringLiteral("6 (0.17% of the travel); suggested: Filter 0");
    QTest::newRow("+-12: 0.67 %, light") << 12 << 1 << QStringLiteral("24 (0.67% of the travel); suggested: Filter 1");
    QTest::newRow("+-30: 1.67 %, strong") << 30 << 2 << QStringLiteral("60 (1.67% of the travel); suggested: Filter 2");
}

void TracePageTest::suggestionShownForARestingNoisyPedal()
{
    QFETCH(int, noise);
    QFETCH(int, level);
    QFETCH(QString, shown);
    QVERIFY(start(uint16_t(noise)));
    QVERIFY(waitForSuggestion(Brake));
    QCOMPARE(page->shownSuggestion(Brake), level);
    QVERIFY2(reading("brake").endsWith(shown), qPrintable(reading("brake")));
    // The record's brake has no smoothing: only a stronger suggestion is offered.
    QCOMPARE(useButton("brake")->isEnabled(), level != 0);
    // The quiet clutch, without smoothing already, is offered nothing.
    QVERIFY(waitForSuggestion(Clutch));
    QCOMPARE(page->shownSuggestion(Clutch), 0);
    QVERIFY(!useButton("clutch")->isEnabled());
}

void TracePageTest::buttonSendsTheLevelAndUndoTakesItBack()
{
    QVERIFY(start(30));
    QVERIFY(waitForSuggestion(Brake));
    QCOMPARE(page->shownSuggestion(Brake), 2);
    const config_report_ before = f->config();
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);

    useButton("brake")->click();
    QCOMPARE(sent.count(), 1);
    config_report_ expected = before;
    expected.brake_smoothing = 2;
    QVERIFY(samePayload(sent.last().at(0).value<config_report_>(), expected));
    QCOMPARE(f->config().brake_smoothing, uint8_t(2));
    QVERIFY(f->button("pushButton_br_hs")->isChecked());
    // The pedal has what it was offered.
    QVERIFY(!useButton("brake")->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return f->unit->config().brake_smoothing == 2; }, 20000));

    QVERIFY(QTest::qWaitFor([&] { return f->button("pushButton_undo")->isEnabled(); }, 20000));
    f->button("pushButton_undo")->click();
    QCOMPARE(sent.count(), 2);
    QVERIFY(samePayload(sent.last().at(0).value<config_report_>(), before));
    QCOMPARE(f->config().brake_smoothing, uint8_t(0));
    QVERIFY(f->button("pushButton_br_ns")->isChecked());
    QVERIFY(useButton("brake")->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return f->unit->config().brake_smoothing == 0; }, 20000));
}

void TracePageTest::movingPedalGetsNoSuggestion()
{
    QVERIFY(start(Moving));
    // The quiet pedals rest; by then the brake has been watched as long.
    QVERIFY(waitForSuggestion(Gas));
    QCOMPARE(page->shownSuggestion(Brake), -1);
    QVERIFY(!useButton("brake")->isEnabled());
    QVERIFY(reading("brake").startsWith(QStringLiteral("Leave the pedal alone")));
}

void TracePageTest::unplugTakesTheSuggestionAway()
{
    QVERIFY(start(30));
    QVERIFY(waitForSuggestion(Brake));
    QVERIFY(useButton("brake")->isEnabled());
    f->unit->unplug();
    QVERIFY(QTest::qWaitFor([&] { return page->shownSuggestion(Brake) < 0; }, 20000));
    QVERIFY(!useButton("brake")->isEnabled());
    QCOMPARE(reading("brake"), QStringLiteral("The pedals are not connected"));
}

void TracePageTest::controlsAreReachableAndNamed()
{
    QVERIFY(start(30));
    QVERIFY(waitForSuggestion(Brake));
    QStringList chain;
    QWidget *w = f->window.get();
    do {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    } while (w != f->window.get());
    for (const char *name : {"checkBox_trace_raw", "pushButton_trace_pause", "pushButton_noise_use_gas",
                             "pushButton_noise_use_brake", "pushButton_noise_use_clutch"}) {
        QVERIFY2(chain.contains(QLatin1String(name)), name);
        QVERIFY2(!f->child(name)->accessibleName().isEmpty() || !f->child<QAbstractButton>(name)->text().isEmpty(),
                 name);
    }
    // Three buttons of one text, each named for its pedal.
    QCOMPARE(useButton("brake")->accessibleName(), QStringLiteral("Brake: Use suggested"));
    QVERIFY(!page->trace()->accessibleName().isEmpty());
    // Tab reaches the suggestion from the switch.
    f->child("checkBox_trace_raw")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_trace_pause"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_noise_use_gas"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_noise_use_brake"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f->config().brake_smoothing, uint8_t(2));
}

void TracePageTest::textsAreWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("noise");
    for (const char *language : kLanguages) {
        QTest::addRow("%s, resting", language) << QString::fromLatin1(language) << 30;
        QTest::addRow("%s, moving", language) << QString::fromLatin1(language) << int(Moving);
    }
}

void TracePageTest::textsAreWhole()
{
    QFETCH(QString, language);
    QFETCH(int, noise);
    QVERIFY(start(uint16_t(noise)));
    // The quiet throttle rests either way; the brake then shows its reading or the request to leave it.
    QVERIFY(waitForSuggestion(Gas));
    f->button(qPrintable(QStringLiteral("pushButton_") + language))->click();
    page->trace()->setPaused(true);
    for (int i = 0; i < 4; ++i) {
        f->window->resize(900, 600);
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    QCOMPARE(f->window->size(), QSize(900, 600));
    QStringList cut;
    int checked = 0;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString problem = cutText(w);
        if (!problem.isEmpty())
            cut << problem;
        ++checked;
    }
    QVERIFY(checked >= 10);
    QTabBar *bar = f->child<QTabWidget>("tabWidget")->tabBar();
    if (bar->width() < bar->sizeHint().width())
        cut << QStringLiteral("tab bar %1 wide, needs %2").arg(bar->width()).arg(bar->sizeHint().width());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(page->trace()->height() >= page->trace()->minimumSizeHint().height());
}

QTEST_MAIN(TracePageTest)
#include "tst_tracepage.moc"
