#pragma once
// Owns the connection to the pedal unit and runs the report loop on its own
// thread. setWrite is called directly from the GUI thread; the state it shares
// with the loop is guarded by one mutex.

#include <QObject>

#include <atomic>
#include <memory>

#include "device/config_report.h"
#include "device/hidlink.h"
#include "device/metatypes.h"
#include "device/packets.h"

class Worker : public QObject {
    Q_OBJECT
public:
    // The link defaults to hidapi; tests and the demo hand in the simulated unit.
    explicit Worker(std::unique_ptr<HidLink> link = makeHidapiLink(), QObject *parent = nullptr);
    ~Worker() override;

    // Thread-safe: the loop notices it within one pass, closes the unit and returns.
    void requestStop();

signals:
    void putConnectedDeviceInfo(bool connected);
    void putGamepadPacket(GamepadPacket packet);
    void putSensorPacket(SensorPacket packet);
    void gotConfig(config_report_ config_buff);

public slots:
    void processData();
    void setWrite(config_report_ config_buff);
    void setDFUmode();

private:
    // Implementation members live here (see worker.cpp).
    struct Private;
    std::unique_ptr<Private> d;
    std::atomic<bool> stopRequested{false};
};
