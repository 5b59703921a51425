// SPDX-License-Identifier: MIT
// What assistive tools read of the window's controls: icon-only buttons named, repeated controls naming their pedal, profile boxes by their labels, in the current language.
#include <QAccessible>
#include <QLabel>

#include "tests/support/windowfixture.h"
#include "ui/curvepresets.h"
#include "ui/languages.h"

namespace {

QString accessibleName(QWidget *w)
{
    // A combo box's interface names it by its current item on Linux, and
    // links its label instead; elsewhere it reads the name set on it.
    if (qobject_cast<QComboBox *>(w))
        return w->accessibleName();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

struct Expected {
    const char *control;
    const char *en;
    const char *ru;
};

const Expected kNames[] = {
    {"pushButton_undo", "Undo", "Отменить"},
    {"pushButton_redo", "Redo", "Вернуть"},
    {"pushButton_Linear", "Linear curve", "Линейная кривая"},
    {"pushButton_arctg", "S-curve", "S-образная кривая"},
    {"pushButton_exp1", "Exponential curve", "Экспоненциальная кривая"},
    {"pushButton_exp2", "Logarithmic curve", "Логарифмическая кривая"},
    {"pushButton_tg", "Tangent curve", "Кривая тангенса"},
    {"pushButton_inverse", "Inverse curve", "Обратная кривая"},
    {"pushButton_fi", "Suomi", "Suomi"},
    {"pushButton_en", "English", "English"},
    {"pushButton_de", "Deutsch", "Deutsch"},
    {"pushButton_fr", "Français", "Français"},
    {"pushButton_ru", "Русский", "Русский"},
    {"pushButton_gs_ns", "Throttle: no smoothing", "Акселератор: без сглаживания"},
    {"pushButton_br_ns", "Brake: no smoothing", "Тормоз: без сглаживания"},
    {"pushButton_br_ls", "Brake: light smoothing", "Тормоз: легкое сглаживание"},
    {"pushButton_cl_hs", "Clutch: strong smoothing", "Сцепление: сильное сглаживание"},
    {"pushButton_gs_calibrate", "Calibrate throttle", "Калибровать акселератор"},
    {"pushButton_br_calibrate", "Calibrate brake", "Калибровать тормоз"},
    {"pushButton_cl_calibrate", "Calibrate clutch", "Калибровать сцепление"},
    {"comboBox_CurrProfile", "Curve to edit", "Редактируемая кривая"},
    {"comboBox_gas_profile", "Throttle curve", "Кривая акселератора"},
    {"comboBox_brake_profile", "Brake curve", "Кривая тормоза"},
    {"comboBox_clutch_profile", "Clutch curve", "Кривая сцепления"},
    {"widget_shape", "Curve points", "Точки кривой"},
    {"widget_ro_2", "Profile 2", "Профиль 2"},
    // The axis widgets by their pedal, as their captions read.
    {"widget_axis_gas", "Throttle", "Акселератор"},
    {"widget_axis_brake", "Brake", "Тормоз"},
    {"widget_axis_clutch", "Clutch", "Сцепление"},
    // Text buttons by their text, the mnemonic left out.
    {"pushButton_save", "Save config", "Сохранить конфигурацию"},
    {"checkBox_clutch", "Clutch pedal", "Педаль сцепления"},
    // The trace page: three buttons of one text, each by its pedal.
    {"widget_trace", "Pedal trace", "Ход педалей"},
    {"checkBox_trace_raw", "Show the raw sensor values", "Показывать сырые значения датчиков"},
    {"pushButton_trace_pause", "Pause", "Пауза"},
    {"pushButton_noise_use_gas", "Throttle: Use suggested", "Акселератор: Применить рекомендацию"},
    {"pushButton_noise_use_brake", "Brake: Use suggested", "Тормоз: Применить рекомендацию"},
    {"pushButton_noise_use_clutch", "Clutch: Use suggested", "Сцепление: Применить рекомендацию"},
};

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

    WindowFixture f;

    void language(const char *code)
    {
        f.button(qPrintable(QStringLiteral("pushButton_") + QLatin1String(code)))->click();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.start());
        f.ready();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    }

    // Named in the language shown, and named again at every switch.
    void namesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        for (const char *language : {"en", "ru", "en"})
            for (const Expected &e : kNames)
                QTest::addRow("%s: %s", language, e.control)
                    << QString::fromLatin1(language) << QString::fromLatin1(e.control)
                    << QString::fromUtf8(qstrcmp(language, "en") == 0 ? e.en : e.ru);
    }
    void namesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(QString, name);
        this->language(qPrintable(language));
        QWidget *w = f.child(qPrintable(control));
        QVERIFY(w);
        QCOMPARE(accessibleName(w), name);
    }

    // No button without a name in any language, and no two alike on a page.
    void everyButtonNamedOnce_data()
    {
        QTest::addColumn<QString>("language");
        for (const LanguageRow &row : LANGUAGES)
            QTest::newRow(row.code) << QString::fromUtf8(row.code);
    }
    void everyButtonNamedOnce()
    {
        QFETCH(QString, language);
        this->language(qPrintable(language));
        auto *tabs = f.child<QTabWidget>("tabWidget");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QStringList names;
            for (QAbstractButton *b : f.window->findChildren<QAbstractButton *>()) {
                if (!b->isVisibleTo(f.window.get()) || b->parent() == tabs->tabBar())
                    continue;
                const QString name = accessibleName(b);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(b->objectName()));
                QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("%1: %2 twice").arg(b->objectName(), name)));
                names << name;
            }
        }
    }

    // Each profile box is its label's buddy, and assistive tools see the label
    // as the box's.
    void profileBoxesHaveTheirLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::newRow("current") << "label_2" << "comboBox_CurrProfile";
        QTest::newRow("throttle") << "label_curr_prof" << "comboBox_gas_profile";
        QTest::newRow("brake") << "label_6" << "comboBox_brake_profile";
        QTest::newRow("clutch") << "label_7" << "comboBox_clutch_profile";
    }
    void profileBoxesHaveTheirLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, box);
        QLabel *l = f.child<QLabel>(qPrintable(label));
        QCOMPARE(l->buddy(), f.child(qPrintable(box)));
        QAccessibleInterface *boxInterface = QAccessible::queryAccessibleInterface(f.child(qPrintable(box)));
        bool labelled = false;
        for (const auto &relation : boxInterface->relations(QAccessible::Label))
            labelled |= relation.first->object() == l;
        QVERIFY(labelled);
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
