// SPDX-License-Identifier: MIT
// Offers the start-up file: the check, the changes pedal by pedal, the question.
#include "ui/fileoffer.h"

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include "device/configfilecheck.h"
#include "device/pedal.h"
#include "device/recordtext.h"
#include "ui/filedialogs.h"
#include "ui/outofrangetext.h"
#include "ui/unitrecord.h"
#include "ui/windowtext.h"

namespace {
using T = WindowText;

QString number(unsigned value)
{
    return QString::number(value);
}

// The size goes to QString::number directly: number() takes unsigned and would cut a 64-bit size
// short.
QString wrongSizeText(uint64_t size)
{
    return T::tr("Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2")
        .arg(number(sizeof(config_report_)), QString::number(size));
}

QString textErrorText(const RecordTextError &e)
{
    using Kind = RecordTextError::Kind;
    const QString line = QString::number(e.line);
    const QString field = QString::fromStdString(e.field);
    switch (e.kind) {
    case Kind::None:
        return QString();
    case Kind::TooLong:
        // Names the smallest size over the limit, which need not be the file's own.
        return wrongSizeText(RECORD_TEXT_LIMIT + 1);
    case Kind::Malformed:
        return T::tr("Строка %1 не имеет вида «имя = значение»: %2").arg(line, QString::fromStdString(e.token));
    case Kind::UnknownField:
        return T::tr("Строка %1: неизвестное поле %2").arg(line, field);
    case Kind::Duplicate:
        return T::tr("Строка %1: поле %2 уже задано в строке %3").arg(line, field, QString::number(e.firstLine));
    case Kind::NotANumber:
        return T::tr("Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535")
            .arg(line, QString::fromStdString(e.token), field);
    case Kind::WrongCount:
        return T::tr("Строка %1: поле %2 требует значений: %3, а задано: %4")
            .arg(line, field, QString::number(e.expected), QString::number(e.got));
    case Kind::Missing:
        return T::tr("Нет поля %1").arg(field);
    }
    // The switch has no default, so a compiler can warn about a kind left out; this return covers
    // a value outside the enum.
    return QString();
}

QString outOfRangeText(const std::vector<ConfigValueOutOfRange> &found)
{
    return T::tr("В файле есть значения, которые педали не принимают:\n%1")
        .arg(outOfRangeLines(found).join(QLatin1Char('\n')));
}

// What the file changes for one pedal; empty when nothing.
QStringList pedalChanges(const config_report_ &from, const config_report_ &to, size_t pedal)
{
    // Member pointers pick this pedal's fields, so one body serves every pedal.
    const PedalFields &f = fieldsOf(pedal);
    QStringList changes;
    if (from.*f.low != to.*f.low)
        changes << T::tr("нижняя точка %1 → %2").arg(number(from.*f.low), number(to.*f.low));
    if (from.*f.high != to.*f.high)
        changes << T::tr("верхняя точка %1 → %2").arg(number(from.*f.high), number(to.*f.high));
    if (from.*f.smoothing != to.*f.smoothing)
        changes << T::tr("сглаживание %1 → %2").arg(number(from.*f.smoothing), number(to.*f.smoothing));
    // As the window numbers the profiles.
    if (from.*f.profile != to.*f.profile)
        changes << T::tr("профиль %1 → %2").arg(number(from.*f.profile + 1u), number(to.*f.profile + 1u));
    // The enable flag belongs to the clutch alone; without the pedal test its change would be
    // listed under each pedal.
    if (pedal == Clutch && from.clutch_enabled != to.clutch_enabled)
        changes << (to.clutch_enabled ? T::tr("педаль включается") : T::tr("педаль выключается"));
    return changes;
}

// Pedal by pedal, then the curves whose knots move; empty when nothing changes.
QStringList changeLines(const config_report_ &from, const config_report_ &to)
{
    QStringList lines;
    // Unchanged pedals get a line too, so lines is never empty after the first loop and cannot
    // itself tell whether anything changed.
    bool any = false;
    for (size_t p = 0; p < PedalCount; ++p) {
        const QStringList changes = pedalChanges(from, to, p);
        any = any || !changes.isEmpty();
        lines << (changes.isEmpty() ? T::tr("%1: без изменений").arg(T::pedalName(p))
                                    : T::tr("%1: %2").arg(T::pedalName(p), changes.join(QStringLiteral("; "))));
    }
    for (uint8_t c = 0; c < PROFILE_COUNT; ++c) {
        QStringList knots;
        // Knots are counted from 1 in the text: if curve index 0 differs at knot indices 3 and 4,
        // the line names curve 1 and points 4, 5.
        for (uint8_t k = 0; k < CURVE_KNOTS; ++k)
            if (profileCurve(from, c)[k] != profileCurve(to, c)[k])
                knots << number(k + 1u);
        if (!knots.isEmpty()) {
            any = true;
            lines << T::tr("Кривая %1: изменены точки %2").arg(number(c + 1u), knots.join(QStringLiteral(", ")));
        }
    }
    return any ? lines : QStringList();
}

} // namespace

// The window is both the QObject parent, which deletes this object with it, and the parent handed
// to the dialogs. The file is not read until start().
FileOffer::FileOffer(UnitRecord &record, const QString &path, QWidget *window)
    : QObject(window), record(record), path(path), window(window), dialogs(std::make_unique<FileDialogs>())
{
}

// Defaulted here, where FileDialogs is a complete type, as the unique_ptr needs to delete it.
FileOffer::~FileOffer() = default;

void FileOffer::setDialogs(std::unique_ptr<FileDialogs> given)
{
    dialogs = given ? std::move(given) : std::make_unique<FileDialogs>();
}

// Checks the file at once, whatever the unit's state, and keeps the record for offer() to use when
// editing is allowed. A file that fails a check ends the offer through refuse(). Calling again
// while the offer waits or after it has finished does nothing.
void FileOffer::start()
{
    if (done || waiting)
        return;
    QString error;
    const ConfigFormCheck form = checkConfigFileEitherForm(path, &error);
    const QString notLoaded = T::tr("Файл конфигурации не загружен");
    switch (form.check.refusal) {
    case ConfigFileRefusal::Unreadable:
        refuse(T::tr("Unable to open file"), error);
        return;
    case ConfigFileRefusal::NotRegularFile:
        refuse(notLoaded, T::tr("Это не обычный файл"));
        return;
    case ConfigFileRefusal::WrongSize:
        refuse(notLoaded, wrongSizeText(form.check.size));
        return;
    case ConfigFileRefusal::WrongFraming:
        refuse(notLoaded, T::tr("Это не файл конфигурации педалей: у него неверные заголовки блоков"));
        return;
    case ConfigFileRefusal::None:
        break;
    }
    if (form.text && form.textError.kind != RecordTextError::Kind::None) {
        refuse(notLoaded, textErrorText(form.textError));
        return;
    }
    // Load may ask about such values; a file nobody chose in a dialog may not.
    if (!form.check.outOfRange.empty()) {
        refuse(notLoaded, outOfRangeText(form.check.outOfRange));
        return;
    }
    fileRecord = form.check.record;
    fileIsText = form.text;
    // Set before the call below, which returns at once unless the offer is waiting.
    waiting = true;
    connect(&record, &UnitRecord::stateChanged, this, &FileOffer::unitStateChanged);
    // The unit may be ready already, and then no stateChanged need follow to start the offer.
    unitStateChanged();
}

void FileOffer::unitStateChanged()
{
    // Asked from the event loop, not from inside the record's own update.
    if (!waiting || offerQueued || !record.editingAllowed())
        return;
    // Several state changes can arrive before the event loop runs offer(); the flag lets them
    // queue it once.
    offerQueued = true;
    QMetaObject::invokeMethod(this, &FileOffer::offer, Qt::QueuedConnection);
}

void FileOffer::offer()
{
    // Cleared before the check below: if the unit has left since the call was queued, waiting
    // stays true and the next stateChanged can queue another offer.
    offerQueued = false;
    if (!waiting || !record.editingAllowed())
        return;
    // Waiting ends before any dialog opens. A dialog runs its own event loop, where a state change
    // would otherwise queue a second offer behind the open question.
    waiting = false;
    disconnect(&record, &UnitRecord::stateChanged, this, &FileOffer::unitStateChanged);

    // The firmware number is the unit's, whatever unit the file came from; a
    // text names none of the bytes the unit keeps for itself.
    config_report_ next = fileRecord;
    if (fileIsText)
        takeUnnamedBytes(next, record.unitHolds());
    next.fw_minor = record.unitHolds().fw_minor;
    // A copy, not a reference, since the record can change while the question is open and the
    // check after it needs what the user was shown.
    const config_report_ shown = record.edited();
    const QStringList lines = changeLines(shown, next);
    if (lines.isEmpty()) {
        dialogs->information(window, T::tr("Файл конфигурации"),
                             T::tr("Педали уже хранят настройки из файла %1").arg(path));
        finish();
        return;
    }
    const bool yes = dialogs->question(window, T::tr("Отправить файл в педали?"),
                                       T::tr("Файл %1 изменит настройки педалей:\n%2\nОтправить его в педали?")
                                           .arg(path, lines.join(QLatin1Char('\n'))));
    // A refusal is final: the offer finishes and does not return when the unit reconnects.
    if (!yes) {
        finish();
        return;
    }
    // The question waits for the user, the unit does not: what is sent must go
    // to the unit whose record was shown.
    if (!record.editingAllowed()) {
        dialogs->information(window, T::tr("Файл конфигурации не загружен"), T::tr("Педали не подключены"));
        finish();
        return;
    }
    if (!equalButSequenceAndCrc(record.edited(), shown)) {
        // Another record came meanwhile: the changes shown are not what would be sent.
        waiting = true;
        // Connected again because the signal was dropped above. The next round builds its record
        // afresh from fileRecord and the unit's current bytes, then asks with a new list of
        // changes.
        connect(&record, &UnitRecord::stateChanged, this, &FileOffer::unitStateChanged);
        unitStateChanged();
        return;
    }
    record.replace(next);
    finish();
}

// The message comes first, so with the Qt dialogs finished() is emitted only once the user has
// closed it.
void FileOffer::refuse(const QString &title, const QString &text)
{
    dialogs->information(window, title, text);
    finish();
}

// Each way out ends here, whether the file was sent, declined, refused or already matched, and the
// signal does not say which. done is set before the signal so that a slot calling start() again
// has no effect.
void FileOffer::finish()
{
    done = true;
    emit finished();
}
