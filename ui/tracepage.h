// SPDX-License-Identifier: MIT
#pragma once
// The window's third page: the live trace of the pedals, its switch and pause,
// and each resting pedal's sensor noise with the smoothing it calls for.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

#include "device/livereport.h"
#include "device/pedal.h"
#include "device/sensornoise.h"

class PedalTrace;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class UnitRecord;

// Takes the worker's reports itself; changes the record only through
// UnitRecord::setSmoothing, so a suggestion taken is sent and undone like any
// other change.
class TracePage : public QWidget {
    Q_OBJECT

public:
    // Adds itself as the last page of `tabs`.
    TracePage(UnitRecord &record, QTabWidget *tabs);

    // Every sensor report of a pass: the trace's raw values and the noise.
    void takeSamples(const SensorSamples &samples);
    // Every gamepad report of a pass: the trace's outputs.
    void takeOutputs(const OutputSamples &samples);

    // The controls Tab visits, in reading order: the switch and Pause under
    // the chart, then each pedal's "use suggested" down the rows.
    std::vector<QWidget *> tabStops() const;

    PedalTrace *trace() const { return chart; }
    const SensorNoise &noise() const { return sensorNoise; }
    // The level each pedal's button would set, or -1 while none is shown.
    int shownSuggestion(Pedal pedal) const { return rows[pedal].suggestion; }
    // How often the readings are brought up to date while the page shows.
    static constexpr int ReadingsMs = 250;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Row {
        QLabel *name = nullptr;
        QLabel *reading = nullptr;
        QPushButton *use = nullptr;
        int suggestion = -1;
    };

    void retranslate();
    void showReadings();
    void useSuggested(Pedal pedal);
    void unitStateChanged();

    UnitRecord &record;
    QTabWidget *tabs;
    PedalTrace *chart;
    QCheckBox *rawBox;
    QPushButton *pauseButton;
    QLabel *heading;
    std::array<Row, PedalCount> rows;
    SensorNoise sensorNoise;
    QElapsedTimer clock;
    // When the previous pass of each kind came, -1 before the first.
    qint64 lastSensorPassMs = -1;
    qint64 lastOutputPassMs = -1;
    QTimer readingsTimer;
    bool wasConnected = false;
};
