// SPDX-License-Identifier: MIT
// The trace page: the chart fed from the worker's reports, and the noise readings with their one-click suggestions.
#include "ui/tracepage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

#include "ui/unitrecord.h"
#include "ui/windowtext.h"
#include "widgets/palette.h"
#include "widgets/pedaltrace.h"
#include "widgets/tracegeometry.h"

namespace {

// The samples of a pass came over the time since the previous pass; a pass
// after a longer pause spreads its samples over this much at most.
constexpr qint64 LongestPassMs = 100;

QString levelName(int level)
{
    switch (level) {
    case 0:
        return WindowText::tr("без сглаживания");
    case 1:
        return WindowText::tr("легкое сглаживание");
    default:
        return WindowText::tr("сильное сглаживание");
    }
}

// Hands each value of a pass to `take` with its time on `clock`, spread over
// the time since the previous pass of its kind (`lastPassMs`, brought up to now).
template <typename Take>
void spreadOverPass(const QElapsedTimer &clock, const std::vector<PedalTriple> &values, qint64 &lastPassMs, Take take)
{
    if (values.empty())
        return;
    const qint64 now = clock.elapsed();
    const qint64 spread = lastPassMs < 0 ? 0 : qMin(now - lastPassMs, LongestPassMs);
    lastPassMs = now;
    const qint64 n = qint64(values.size());
    for (qint64 i = 0; i < n; ++i)
        take(TraceGeometry::timeInPass(now, spread, i, n), values[size_t(i)]);
}

} // namespace

TracePage::TracePage(UnitRecord &record, QTabWidget *tabs) : QWidget(tabs), record(record), tabs(tabs)
{
    setObjectName(QStringLiteral("tab_trace"));
    clock.start();

    chart = new PedalTrace(this);
    chart->setObjectName(QStringLiteral("widget_trace"));
    rawBox = new QCheckBox(this);
    rawBox->setObjectName(QStringLiteral("checkBox_trace_raw"));
    pauseButton = new QPushButton(this);
    pauseButton->setObjectName(QStringLiteral("pushButton_trace_pause"));
    pauseButton->setCheckable(true);
    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("label_noise_heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto *controls = new QHBoxLayout;
    controls->addWidget(rawBox);
    controls->addStretch(1);
    controls->addWidget(pauseButton);

    static const char *const names[PedalCount] = {"gas", "brake", "clutch"};
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    for (size_t i = 0; i < PedalCount; ++i) {
        Row &row = rows[i];
        const QString suffix = QLatin1String(names[i]);
        row.name = new QLabel(this);
        row.name->setObjectName(QStringLiteral("label_noise_name_") + suffix);
        // The pedal's own colour, the legend of its lines above (a sheet
        // rule: the window's sheet would override a palette).
        row.name->setStyleSheet(QStringLiteral("color: %1;").arg(pedalColor(int(i)).name()));
        row.reading = new QLabel(this);
        row.reading->setObjectName(QStringLiteral("label_noise_") + suffix);
        row.reading->setWordWrap(true);
        row.use = new QPushButton(this);
        row.use->setObjectName(QStringLiteral("pushButton_noise_use_") + suffix);
        row.use->setEnabled(false);
        const Pedal pedal = static_cast<Pedal>(i);
        connect(row.use, &QPushButton::clicked, this, [this, pedal] { useSuggested(pedal); });
        grid->addWidget(row.name, int(i), 0);
        grid->addWidget(row.reading, int(i), 1);
        grid->addWidget(row.use, int(i), 2);
    }

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    page->addWidget(chart, 1);
    page->addLayout(controls);
    page->addWidget(heading);
    page->addLayout(grid);

    connect(rawBox, &QCheckBox::toggled, chart, &PedalTrace::setRawShown);
    connect(pauseButton, &QPushButton::toggled, this, [this](bool paused) {
        chart->setPaused(paused);
        retranslate();
    });
    connect(&record, &UnitRecord::stateChanged, this, &TracePage::unitStateChanged);
    connect(&record, &UnitRecord::changed, this, [this](UnitRecord::Fields fields) {
        if (fields & (UnitRecord::Smoothing | UnitRecord::Pins))
            showReadings();
    });
    // Only while the page shows: hidden, the readings cost nothing.
    readingsTimer.setInterval(ReadingsMs);
    connect(&readingsTimer, &QTimer::timeout, this, &TracePage::showReadings);

    tabs->addTab(this, QString());
    retranslate();
}

void TracePage::takeSamples(const SensorSamples &samples)
{
    spreadOverPass(clock, samples.raw, lastSensorPassMs, [this](qint64 t, const PedalTriple &raw) {
        chart->addRaw(t, raw);
        sensorNoise.take(t, raw);
    });
}

void TracePage::takeOutputs(const OutputSamples &samples)
{
    spreadOverPass(clock, samples.outputs, lastOutputPassMs,
                   [this](qint64 t, const PedalTriple &outputs) { chart->addOutputs(t, outputs); });
}

std::vector<QWidget *> TracePage::tabStops() const
{
    std::vector<QWidget *> stops{rawBox, pauseButton};
    for (const Row &row : rows)
        stops.push_back(row.use);
    return stops;
}

void TracePage::unitStateChanged()
{
    // Another unit, or none: what was measured was of the one before.
    if (record.unitConnected() != wasConnected) {
        wasConnected = record.unitConnected();
        sensorNoise.clear();
    }
    showReadings();
}

void TracePage::showReadings()
{
    const config_report_ &c = record.edited();
    const QLocale locale;
    for (size_t i = 0; i < PedalCount; ++i) {
        Row &row = rows[i];
        const PedalFields &f = fieldsOf(i);
        const SensorNoise::Reading r = sensorNoise.reading(i, c.*f.low, c.*f.high);
        QString text;
        row.suggestion = -1;
        if (!record.unitConnected()) {
            text = WindowText::tr("Педали не подключены");
        } else if (!r.resting) {
            text = WindowText::tr("Не трогайте педаль две секунды, чтобы измерить шум датчика");
        } else {
            row.suggestion = r.suggestedLevel;
            text = WindowText::tr("Размах шума: %1 (%2% хода); рекомендуется: %3")
                       .arg(locale.toString(r.peakToPeak), locale.toString(r.percentOfTravel, 'f', 2),
                            levelName(r.suggestedLevel));
        }
        row.reading->setText(text);
        // A reader on the button hears what it would set; told only on a change.
        if (row.use->accessibleDescription() != text)
            row.use->setAccessibleDescription(text);
        row.use->setEnabled(row.suggestion >= 0 && record.editingAllowed()
                            && row.suggestion != c.*f.smoothing);
    }
}

void TracePage::useSuggested(Pedal pedal)
{
    // What the page shows is what is set, even if a newer reading is due.
    const int level = rows[pedal].suggestion;
    if (level < 0 || !record.editingAllowed())
        return;
    record.setSmoothing(pedal, static_cast<uint8_t>(level));
}

void TracePage::retranslate()
{
    tabs->setTabText(tabs->indexOf(this), WindowText::tr("Ход педалей"));
    chart->setAccessibleName(WindowText::tr("Ход педалей"));
    // Percent as the bars show it, in every language.
    chart->setCaptions(QStringLiteral("%1%"), WindowText::tr("%1 с"));
    rawBox->setText(WindowText::tr("Показывать сырые значения датчиков"));
    pauseButton->setText(pauseButton->isChecked() ? WindowText::tr("Продолжить") : WindowText::tr("Пауза"));
    heading->setText(WindowText::tr("Шум датчиков в покое"));
    for (size_t i = 0; i < PedalCount; ++i) {
        const QString button = WindowText::tr("Применить рекомендацию");
        rows[i].name->setText(WindowText::pedalName(i));
        rows[i].use->setText(button);
        // Three buttons of one text: the reader hears whose.
        rows[i].use->setAccessibleName(WindowText::pedalName(i) + QStringLiteral(": ") + button);
    }
    showReadings();
}

void TracePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TracePage::showEvent(QShowEvent *event)
{
    showReadings();
    readingsTimer.start();
    QWidget::showEvent(event);
}

void TracePage::hideEvent(QHideEvent *event)
{
    readingsTimer.stop();
    QWidget::hideEvent(event);
}
