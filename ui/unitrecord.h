// SPDX-License-Identifier: MIT
#pragma once
// The record between the worker and the widgets: what the unit holds, the
// record being edited, whether it may be edited and why not, and the history.
// Every change for the unit leaves through send(); views follow changed().

#include <QFlags>
#include <QObject>

#include <cstdint>
#include <optional>

#include "device/config_report.h"
#include "device/metatypes.h"
#include "device/pedal.h"
#include "ui/edithistory.h"

class UnitRecord : public QObject {
    Q_OBJECT
public:
    // Why the record may not be edited, or that it may.
    enum class Editing {
        NoUnit,        // nothing connected: the record is the empty one
        WaitingForUnit, // connected, this connection's read-back has not come
        Unreadable,    // the unit's record could not be read
        Allowed,
    };
    Q_ENUM(Editing)
    // What the window adds about the unit's record.
    enum class Notice { None, ConfigUnreadable, ChangeNotConfirmed, ChangeNotDelivered };
    Q_ENUM(Notice)

    enum Field : unsigned {
        Pins = 1 << 0,
        Profiles = 1 << 1,
        Smoothing = 1 << 2,
        Curves = 1 << 3,
        Clutch = 1 << 4,
        Firmware = 1 << 5,
        AllFields = (1 << 6) - 1,
    };
    Q_DECLARE_FLAGS(Fields, Field)
    Q_FLAG(Fields)

    explicit UnitRecord(QObject *parent = nullptr);

    // What the unit holds, as far as the window knows: its last read-back or
    // the last record sent to it.
    const config_report_ &unitHolds() const { return unitRecord; }
    // What the window shows and edits.
    const config_report_ &edited() const { return editedRecord; }
    bool unitConnected() const { return isConnected; }
    Editing editing() const { return editState; }
    bool editingAllowed() const { return editState == Editing::Allowed; }
    Notice notice() const { return unitNotice; }
    bool canUndo() const { return editingAllowed() && history.canUndo(); }
    bool canRedo() const { return editingAllowed() && history.canRedo(); }

    // From the worker: a link was opened; the records that follow are its.
    void setLinkOpened(quint32 connection) { linkConnection = connection; }
    // From the worker. Every report of a connection, even a repeated one, may
    // be another unit: nothing is edited until that unit's own read-back.
    void setConnected(bool connected);
    // From the worker, just before a read-back: how many sends it had been
    // given when the record was read.
    void setReadBackOrder(quint32 writesBefore) { readBackAfter = writesBefore; }
    // The read-back about to come was read before the window's latest send:
    // the unit is taking that send, and its confirmation, drop or next
    // read-back follows. Such a record is not taken.
    bool readBackOutdated() const;
    void takeReadBack(const config_report_ &record);
    void noteReadBackFailed();
    void noteChangeNotConfirmed();
    // A change was dropped before it reached the unit (the link closed or
    // reopened under it): nothing is edited until the unit's record is back,
    // which the window then shows; the history keeps the step for redo.
    void noteChangeDropped();
    // The unit sent its record on this connection: what the window shows of
    // the unit (its firmware among it) came from the unit itself.
    bool unitRecordKnown() const { return editState == Editing::Allowed; }

    // Edits. Each changes the edited record, sends it and keeps the step for
    // undo; none is taken unless editingAllowed().
    void setPins(Pedal pedal, uint16_t low, uint16_t high);
    void setProfile(Pedal pedal, uint8_t profile);
    void setSmoothing(Pedal pedal, uint8_t level);
    void setCurve(uint8_t profile, const uint16_t (&knots)[CURVE_KNOTS]);
    void setClutchEnabled(bool enabled);
    // A whole record (a file, the factory settings, the widgets gathered).
    void replace(const config_report_ &record);
    // The edited record becomes this one without sending (what the controls
    // show, gathered before a save).
    void stage(const config_report_ &record);
    // The edited record takes this curve without sending (the editor shown
    // in its preview before the record goes out).
    void showCurve(uint8_t profile, const uint16_t (&knots)[CURVE_KNOTS]);
    // The empty record, shown while nothing is connected; sends nothing.
    void showEmpty();

    // The sends between begin and end are one step for undo.
    void beginGesture();
    void endGesture();
    void undo();
    void redo();

signals:
    // The edited record changed in these fields.
    void changed(UnitRecord::Fields fields);
    // editing(), notice(), unitConnected(), canUndo() or canRedo() may have changed.
    void stateChanged();
    // The record for the unit; connected directly to the worker.
    void sendToUnit(config_report_ record);
    // The connection whose record is in, the one every later send is for
    // (the worker refuses a send for another); connected directly to the worker.
    void writesFor(quint32 connection);
    // What the unit holds is in doubt (a change was dropped): its record is
    // to be read again; connected directly to the worker.
    void readBackWanted();

private:
    void applyEdit(const config_report_ &next);
    void sendEdited();
    void showRecord(const config_report_ &record);
    void setState(Editing editing, Notice notice);

    config_report_ unitRecord{};
    config_report_ readBack{}; // the unit's own last word
    config_report_ editedRecord{}; // zeroed: its reserved bytes go to the unit and into files
    bool isConnected = false;
    quint32 linkConnection = 0; // the last link opened, 0 before the first
    Editing editState = Editing::NoUnit;
    Notice unitNotice = Notice::None;
    EditHistory history;
    quint32 sends = 0;
    // The order of the read-back about to come; one without (none came) is taken.
    std::optional<quint32> readBackAfter;
    bool keepHistoryOnReadBack = false;
    int gestureCount = 0;
    int gesture = 0; // the drag under way, or 0
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UnitRecord::Fields)

// The fields in which two records differ (framing, sequence and CRCs aside).
UnitRecord::Fields differingFields(const config_report_ &a, const config_report_ &b);
