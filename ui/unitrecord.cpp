// SPDX-License-Identifier: MIT
// The record between the worker and the widgets.
#include "ui/unitrecord.h"

#include <cstring>

namespace {
bool sameCurve(const uint16_t *a, const uint16_t *b)
{
    return std::memcmp(a, b, CURVE_KNOTS * sizeof(uint16_t)) == 0;
}
}

UnitRecord::Fields differingFields(const config_report_ &a, const config_report_ &b)
{
    UnitRecord::Fields fields;
    for (const PedalFields &p : PEDAL_FIELDS) {
        if (a.*p.low != b.*p.low || a.*p.high != b.*p.high)
            fields |= UnitRecord::Pins;
        if (a.*p.profile != b.*p.profile)
            fields |= UnitRecord::Profiles;
        if (a.*p.smoothing != b.*p.smoothing)
            fields |= UnitRecord::Smoothing;
    }
    for (uint8_t profile = 0; profile < PROFILE_COUNT; ++profile)
        if (!sameCurve(profileCurve(a, profile), profileCurve(b, profile)))
            fields |= UnitRecord::Curves;
    if (a.clutch_enabled != b.clutch_enabled)
        fields |= UnitRecord::Clutch;
    if (a.fw_minor != b.fw_minor)
        fields |= UnitRecord::Firmware;
    return fields;
}

UnitRecord::UnitRecord(QObject *parent) : QObject(parent)
{
    fillEmptyConfig(editedRecord);
}

void UnitRecord::setState(Editing editing, Notice notice)
{
    editState = editing;
    unitNotice = notice;
    emit stateChanged();
}

void UnitRecord::setConnected(bool on)
{
    const bool changedUnit = on != isConnected;
    isConnected = on;
    Notice notice = unitNotice;
    if (changedUnit) {
        notice = Notice::None;
        keepHistoryOnReadBack = false;
        history.forget();
        if (!on) {
            config_report_ empty = editedRecord;
            fillEmptyConfig(empty);
            showRecord(empty);
        }
    }
    setState(on ? Editing::WaitingForUnit : Editing::NoUnit, notice);
}

bool UnitRecord::readBackOutdated() const
{
    // By difference: the counts may wrap.
    return readBackAfter && static_cast<qint32>(sends - *readBackAfter) > 0;
}

void UnitRecord::takeReadBack(const config_report_ &record)
{
    const bool outdated = readBackOutdated();
    readBackAfter.reset();
    if (outdated)
        return;
    // A read-back of what the window sent keeps the history, and so does the
    // unit's old record after a change was dropped; anything else is not the
    // record the history leads to.
    const bool unchangedUnit = keepHistoryOnReadBack && equalButSequenceAndCrc(record, readBack);
    keepHistoryOnReadBack = false;
    if (!equalButSequenceAndCrc(record, unitRecord) && !unchangedUnit)
        history.forget();
    unitRecord = record;
    readBack = record;
    if (isConnected)
        emit writesFor(linkConnection);
    showRecord(record);
    const Notice notice = unitNotice == Notice::ConfigUnreadable ? Notice::None : unitNotice;
    setState(isConnected ? Editing::Allowed : Editing::NoUnit, notice);
}

void UnitRecord::noteReadBackFailed()
{
    // Nothing the window holds is known to be the unit's record now.
    config_report_ empty = editedRecord;
    fillEmptyConfig(empty);
    showRecord(empty);
    setState(isConnected ? Editing::Unreadable : Editing::NoUnit, Notice::ConfigUnreadable);
}

void UnitRecord::noteChangeNotConfirmed()
{
    // The unit's record follows as a read-back.
    setState(editState, Notice::ChangeNotConfirmed);
}

void UnitRecord::noteChangeDropped()
{
    if (!isConnected)
        return;
    // The step is not the unit's: it counts as undone, so that redo sends it
    // again once the unit's record is back.
    history.stepBack();
    keepHistoryOnReadBack = true;
    // Nothing is edited until the unit has said again what it holds. Its
    // record may have come already, before the news of the drop did, so it
    // is asked for once more.
    setState(Editing::WaitingForUnit, Notice::ChangeNotDelivered);
    emit readBackWanted();
}

void UnitRecord::showRecord(const config_report_ &record)
{
    editedRecord = record;
    // Shown whole: whatever a control shows of its own is put right.
    emit changed(AllFields);
}

void UnitRecord::sendEdited()
{
    ++sends;
    emit sendToUnit(editedRecord);
    unitRecord = editedRecord;
}

void UnitRecord::applyEdit(const config_report_ &next)
{
    if (!editingAllowed())
        return;
    const config_report_ before = unitRecord;
    const Fields fields = differingFields(editedRecord, next);
    editedRecord = next;
    frameAsReadBack(editedRecord);
    if (fields)
        emit changed(fields);
    sendEdited();
    // A send that changes nothing (a click beside the pins) is no step to undo.
    if (!equalButSequenceAndCrc(before, unitRecord))
        history.addStep(before, unitRecord, gesture);
    // A new change: the notice was about the one before.
    const bool aboutTheLast = unitNotice == Notice::ChangeNotConfirmed || unitNotice == Notice::ChangeNotDelivered;
    setState(editState, aboutTheLast ? Notice::None : unitNotice);
}

void UnitRecord::setPins(Pedal pedal, uint16_t low, uint16_t high)
{
    config_report_ next = editedRecord;
    next.*fieldsOf(pedal).low = low;
    next.*fieldsOf(pedal).high = high;
    applyEdit(next);
}

void UnitRecord::setProfile(Pedal pedal, uint8_t profile)
{
    config_report_ next = editedRecord;
    next.*fieldsOf(pedal).profile = profile;
    applyEdit(next);
}

void UnitRecord::setSmoothing(Pedal pedal, uint8_t level)
{
    config_report_ next = editedRecord;
    next.*fieldsOf(pedal).smoothing = level;
    applyEdit(next);
}

void UnitRecord::setCurve(uint8_t profile, const uint16_t (&knots)[CURVE_KNOTS])
{
    config_report_ next = editedRecord;
    if (uint16_t *curve = profileCurve(next, profile))
        std::memcpy(curve, knots, sizeof knots);
    applyEdit(next);
}

void UnitRecord::setClutchEnabled(bool enabled)
{
    config_report_ next = editedRecord;
    next.clutch_enabled = enabled ? 1 : 0;
    applyEdit(next);
}

void UnitRecord::replace(const config_report_ &record)
{
    applyEdit(record);
}

void UnitRecord::stage(const config_report_ &record)
{
    const Fields fields = differingFields(editedRecord, record);
    editedRecord = record;
    if (fields)
        emit changed(fields);
}

void UnitRecord::showCurve(uint8_t profile, const uint16_t (&knots)[CURVE_KNOTS])
{
    config_report_ next = editedRecord;
    if (uint16_t *curve = profileCurve(next, profile))
        std::memcpy(curve, knots, sizeof knots);
    stage(next);
}

void UnitRecord::showEmpty()
{
    config_report_ empty = editedRecord;
    fillEmptyConfig(empty);
    showRecord(empty);
}

void UnitRecord::beginGesture()
{
    gesture = ++gestureCount;
}

void UnitRecord::endGesture()
{
    gesture = 0;
}

void UnitRecord::undo()
{
    if (!canUndo())
        return;
    showRecord(history.undo());
    sendEdited();
    emit stateChanged();
}

void UnitRecord::redo()
{
    if (!canRedo())
        return;
    showRecord(history.redo());
    sendEdited();
    emit stateChanged();
}
