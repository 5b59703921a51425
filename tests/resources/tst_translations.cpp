// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <iterator>

#include "ui/curvepresets.h"
#include "ui/languages.h"

namespace {

// Columns: source, en, de, fr, fi, ru. Null means the catalogue keeps the source.
struct Row {
    // The lookup key in UTF-8, spelled exactly as in the catalogue. A changed letter, space or
    // line break makes the lookup miss, and then the source itself comes back: a row that expects
    // another text fails, while a row with a null column still passes.
    const char *source;
    // Expected texts in the order of kLanguages, so text[0] is en and text[4] is ru. A row with
    // fewer than five entries compiles, and the ones left out become null, which reads as "keeps
    // the source".
    const char *text[5];
};

// Null and not "", because the data function tests the pointer: an empty string would count as a
// real translation and the test would expect an empty text. It stands mostly in the ru column, as
// most sources are Russian, and in the en column where the source is already English, as with
// "Open Config File".
const char *const S = nullptr;

// Texts looked up in the context "MainThread". Keys are case-sensitive, so "Без сглаживания" and
// "без сглаживания" are two entries: the Russian catalogue breaks the first into two lines and
// leaves the second as it is. Ampersands, line breaks and placeholders such as %1 are part of the
// expected text, since nothing is filled in before the comparison.
const Row kTable[] = {
    {"Утилита настройки педалей KORVANTA°", {"KORVANTA° Pedal Tuning Utility", "KORVANTA° Pedal Setting Utility", "Utilitaire de réglage de la pédale KORVANTA°", "KORVANTA° kalibrointityökalu", S}},
    {"Калибровка", {"Calibration", "Kalibrierung", "Calibrage", "Kalibrointi", S}},
    {"Педаль сцепления", {"Clutch pedal", "Kupplungspedal", "Pédale d'embrayage", "Kytkinpoljin", S}},
    {"Без сглаживания", {"Filter 0", "Filter 0", "Filtre 0", "Filtteri 0", "Без\nсглаживания"}},
    {"Легкое сглажив", {"Filter 1", "Filter 1", "Filtre 1", "Filtteri 1", "Легкое\nсглаживание"}},
    {"Сильное сглажив", {"Filter 2", "Filter 2", "Filtre 2", "Filtteri 2", "Сильное\nсглаживание"}},
    {"Save config", {"&Save config", "Konfiguration &speichern", "&Enregistrer la configuration", "Tallenna &asetukset", "&Сохранить конфигурацию"}},
    {"Load config", {"&Load config", "Konfiguration &laden", "&Charger la configuration", "&Lataa asetukset", "&Загрузить конфигурацию"}},
    {"Профилирование", {"Shaping", "Profiling", "Profilage", "Profilointi", S}},
    {"Пресеты:", {"Presets:", "Voreinstellungen:", "Préconfigurations:", "Esiasetukset:", S}},
    {"Профиль 1", {"Profile 1", "Profil 1", "Profil 1", "Profiili 1", S}},
    {"Профиль 2", {"Profile 2", "Profil 2", "Profil 2", "Profiili 2", S}},
    {"Профиль 3", {"Profile 3", "Profil 3", "Profil 3", "Profiili 3", S}},
    {"Профиль оси газа", {"Throttle", "Gaspedal", "Accélérateur", "Kaasu", S}},
    {"Профиль оси тормоза", {"Brake", "Bremse", "Frein", "Jarru", S}},
    {"Профиль оси сцепления", {"Clutch", "Kupplung", "Embrayage", "Kytkin", S}},
    {"Текущий профиль", {"Current profile", "aktuelles Profil", "Profil actuel", "Muokattava profiili", S}},
    {"Сцепление", {"Clutch", "Kupplung", "Embrayage", "Kytkin", S}},
    {"Датчик", {"Sensor", "Sensor", "Détecteur", "Sensori", S}},
    {"Акселератор", {"Throttle", "Gaspedal", "Accélérateur", "Kaasu", S}},
    {"Тормоз", {"Brake", "Bremse", "Frein", "Jarru", S}},
    {"Open Config File", {S, "Konfigurationsdatei öffnen", "Ouvrir le fichier de configuration", "Lataa asetukset tiedostosta", "Открыть конфигурационный файл"}},
    {"Korvanta Config Files (*.kcf);;All Files (*)", {S, "Korvanta-Konfigurationsdateien (*.kcf);;Alle Dateien (*)", "Fichiers de configuration Korvanta (*.kcf);;Tous les fichiers (*)", "Korvanta asetukset (*.kcf);;Kaikki tiedostot (*)", "Конфигурационные файлы Korvanta (*.kcf);;Все файлы (*)"}},
    {"Unable to open file", {S, "Datei kann nicht geöffnet werden", "Impossible d'ouvrir le fichier", "Tiedostoa ei voitu avata", "Ошибка при открытии файла"}},
    {"Save Config File", {S, "Konfigurationsdatei speichern", "Enregistrer le fichier de configuration", "Tallenna tiedosto", "Сохранение конфигурации в файл"}},
    {"Это не обычный файл", {"This is not a regular file", "Dies ist keine normale Datei", "Ce n'est pas un fichier ordinaire", "Tämä ei ole tavallinen tiedosto", S}},
    {"Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2", {"A configuration file is exactly %1 bytes long; this file is %2 bytes long", "Eine Konfigurationsdatei ist genau %1 Byte groß; diese Datei ist %2 Byte groß", "Un fichier de configuration fait exactement %1 octets ; ce fichier en fait %2", "Asetustiedoston koko on tasan %1 tavua; tämän tiedoston koko on %2 tavua", S}},
    {"Это не файл конфигурации педалей: у него неверные заголовки блоков", {"This is not a pedal configuration file: its block headers are wrong", "Dies ist keine Konfigurationsdatei der Pedale: ihre Blockköpfe sind falsch", "Ce n'est pas un fichier de configuration des pédales : ses en-têtes de bloc sont incorrects", "Tämä ei ole polkimien asetustiedosto: sen lohkojen otsakkeet ovat väärät", S}},
    {"Файл конфигурации не загружен", {"Configuration file not loaded", "Konfigurationsdatei nicht geladen", "Fichier de configuration non chargé", "Asetustiedostoa ei ladattu", S}},
    {"Значения вне допустимых пределов", {"Values out of range", "Werte außerhalb des zulässigen Bereichs", "Valeurs hors limites", "Arvoja sallittujen rajojen ulkopuolella", S}},
    {"В файле есть значения, которые педали не принимают:\n%1\nВсё равно отправить файл в педали?", {"The file holds values the pedals do not accept:\n%1\nSend the file to the pedals anyway?", "Die Datei enthält Werte, die die Pedale nicht annehmen:\n%1\nDie Datei trotzdem an die Pedale senden?", "Le fichier contient des valeurs que les pédales n'acceptent pas :\n%1\nEnvoyer quand même le fichier aux pédales ?", "Tiedostossa on arvoja, joita polkimet eivät hyväksy:\n%1\nLähetetäänkö tiedosto polkimille silti?", S}},
    {"%1: %2 (не более %3)", {"%1: %2 (at most %3)", "%1: %2 (höchstens %3)", "%1 : %2 (au plus %3)", "%1: %2 (enintään %3)", S}},
    {"%1, нижняя точка", {"%1, low pin", "%1, unterer Punkt", "%1, point bas", "%1, alaraja", S}},
    {"%1, верхняя точка", {"%1, high pin", "%1, oberer Punkt", "%1, point haut", "%1, yläraja", S}},
    {"%1, профиль", {"%1, profile", "%1, Profil", "%1, profil", "%1, profiili", S}},
    {"%1, сглаживание", {"%1, smoothing", "%1, Glättung", "%1, lissage", "%1, tasoitus", S}},
    {"Кривая %1, точка %2", {"Curve %1, point %2", "Kurve %1, Punkt %2", "Courbe %1, point %2", "Käyrä %1, piste %2", S}},
    {"Педали не подключены", {"The pedals are not connected", "Die Pedale sind nicht angeschlossen", "Les pédales ne sont pas connectées", "Polkimia ei ole kytketty", S}},
    {"Не удалось прочитать конфигурацию педалей: переподключите их", {"The pedals' configuration could not be read: plug them in again", "Die Konfiguration der Pedale konnte nicht gelesen werden: bitte neu anschließen", "Impossible de lire la configuration des pédales : rebranchez-les", "Polkimien asetuksia ei voitu lukea: kytke polkimet uudelleen", S}},
    {"Педали не подтвердили изменение", {"The pedals did not confirm the change", "Die Pedale haben die Änderung nicht bestätigt", "Les pédales n'ont pas confirmé la modification", "Polkimet eivät vahvistaneet muutosta", S}},
    {"%1 (не подключены)", {"%1 (not connected)", "%1 (nicht angeschlossen)", "%1 (non connectées)", "%1 (ei kytketty)", S}},
    {"Какой комплект педалей настраивать", {"Which pedal set to tune", "Welcher Satz Pedale eingestellt wird", "Le jeu de pédales à régler", "Mitä poljinsarjaa säädetään", S}},
    {"Комплект педалей", {"Pedal set", "Satz Pedale", "Jeu de pédales", "Poljinsarja", S}},
    {"Педали: %1", {"Pedals: %1", "Pedale: %1", "Pédales : %1", "Polkimet: %1", S}},
    {"Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.", {"The change did not reach the pedals: they reconnected. The window shows what the pedals hold.", "Die Änderung hat die Pedale nicht erreicht: Sie wurden neu verbunden. Das Fenster zeigt, was in den Pedalen gespeichert ist.", "La modification n'a pas atteint les pédales : elles se sont reconnectées. La fenêtre montre ce que contiennent les pédales.", "Muutos ei päätynyt polkimiin: ne kytkeytyivät uudelleen. Ikkuna näyttää polkimiin tallennetut asetukset.", S}},
    {"Не используется", {"Not used", "Nicht verwendet", "Non utilisé", "Ei käytössä", S}},
    {"Используют: %1", {"Used by: %1", "Verwendet von: %1", "Utilisé par : %1", "Käyttää: %1", S}},
    {"Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.",
     {"No input: the program closes in %1 s. Any key, mouse or pedal movement keeps it open.",
      "Keine Eingabe: Das Programm schließt sich in %1 s. Eine Taste, die Maus oder ein Pedal hält es offen.",
      "Aucune action : le programme se ferme dans %1 s. Une touche, la souris ou une pédale le garde ouvert.",
      "Ei toimintaa: ohjelma sulkeutuu %1 s kuluttua. Näppäin, hiiren tai polkimen liike pitää sen auki.", S}},
    {"Отменить", {"Undo", "Rückgängig", "Annuler", "Kumoa", S}},
    {"Вернуть", {"Redo", "Wiederholen", "Rétablir", "Tee uudelleen", S}},
    {"Заводские настройки", {"Factory reset", "Werkseinstellungen", "Réglages d'usine", "Tehdasasetukset", S}},
    {"Калибровать", {"Calibrate", "Kalibrieren", "Calibrer", "Kalibroi", S}},
    {"Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.", {"Return the pedals to their factory settings? The pedals' ranges, curves, smoothing and profiles will be replaced. You can undo this.", "Die Pedale auf die Werkseinstellungen zurücksetzen? Bereiche, Kurven, Glättung und Profile der Pedale werden ersetzt. Dies lässt sich rückgängig machen.", "Rétablir les réglages d'usine des pédales ? Les plages, les courbes, le lissage et les profils des pédales seront remplacés. Cette action peut être annulée.", "Palautetaanko polkimien tehdasasetukset? Polkimien alueet, käyrät, pehmennys ja profiilit korvataan. Toiminnon voi kumota.", S}},
    {"Сбросить", {"Reset", "Zurücksetzen", "Réinitialiser", "Palauta", S}},
    {"Сброс &настроек", {"&Factory reset", "&Werkseinstellungen", "&Réglages d'usine", "&Tehdasasetukset", S}},
    {"Отмена", {"Cancel", "Abbrechen", "Annuler", "Peruuta", S}},
    {"Копировать команды", {"Copy the commands", "Befehle kopieren", "Copier les commandes", "Kopioi komennot", S}},
    {"Нет дисплея: окно не может открыться; командную строку описывает --help.", {"No display: the window cannot open; see --help for the command line.", "Keine Anzeige: Das Fenster kann sich nicht öffnen; die Befehlszeile beschreibt --help.", "Pas d'affichage : la fenêtre ne peut pas s'ouvrir ; la ligne de commande est décrite par --help.", "Ei näyttöä: ikkuna ei voi avautua; komentorivin kuvaa --help.", S}},
    // The trace page.
    {"Ход педалей", {"Pedal trace", "Verlauf der Pedale", "Tracé des pédales", "Polkimien liike", S}},
    {"%1 с", {"%1 s", "%1 s", "%1 s", "%1 s", S}},
    {"Показывать сырые значения датчиков", {"Show the raw sensor values", "Rohwerte der Sensoren zeigen", "Afficher les valeurs brutes des capteurs", "Näytä anturien raaka-arvot", S}},
    {"Пауза", {"Pause", "Pause", "Pause", "Tauko", S}},
    {"Продолжить", {"Resume", "Fortsetzen", "Reprendre", "Jatka", S}},
    {"Шум датчиков в покое", {"Sensor noise at rest", "Sensorrauschen in Ruhe", "Bruit des capteurs au repos", "Anturien kohina levossa", S}},
    {"Применить рекомендацию", {"Use suggested", "Vorschlag übernehmen", "Appliquer la suggestion", "Käytä suositusta", S}},
    {"Не трогайте педаль две секунды, чтобы измерить шум датчика", {"Leave the pedal alone for two seconds to measure its sensor's noise", "Das Pedal zwei Sekunden lang nicht berühren, um das Rauschen seines Sensors zu messen", "Ne touchez pas la pédale pendant deux secondes pour mesurer le bruit de son capteur", "Älä koske polkimeen kahteen sekuntiin, niin sen anturin kohina mitataan", S}},
    {"Размах шума: %1 (%2% хода); рекомендуется: %3", {"Noise peak to peak: %1 (%2% of the travel); suggested: %3", "Rauschen Spitze zu Spitze: %1 (%2% des Wegs); empfohlen: %3", "Bruit crête à crête : %1 (%2% de la course) ; conseillé : %3", "Kohina huipusta huippuun: %1 (%2% liikealueesta); suositus: %3", S}},
    {"без сглаживания", {"Filter 0", "Filter 0", "Filtre 0", "Filtteri 0", S}},
    {"легкое сглаживание", {"Filter 1", "Filter 1", "Filtre 1", "Filtteri 1", S}},
    {"сильное сглаживание", {"Filter 2", "Filter 2", "Filtre 2", "Filtteri 2", S}},
    // The file offered at start-up.
    {"Строка %1 не имеет вида «имя = значение»: %2", {"Line %1 is not of the form “name = value”: %2", "Zeile %1 hat nicht die Form „Name = Wert“: %2", "La ligne %1 n'a pas la forme « nom = valeur » : %2", "Rivi %1 ei ole muotoa ”nimi = arvo”: %2", S}},
    {"Строка %1: неизвестное поле %2", {"Line %1: unknown field %2", "Zeile %1: unbekanntes Feld %2", "Ligne %1 : champ inconnu %2", "Rivi %1: tuntematon kenttä %2", S}},
    {"Строка %1: поле %2 уже задано в строке %3", {"Line %1: the field %2 was already given on line %3", "Zeile %1: Das Feld %2 wurde schon in Zeile %3 angegeben", "Ligne %1 : le champ %2 est déjà donné à la ligne %3", "Rivi %1: kenttä %2 on jo annettu rivillä %3", S}},
    {"Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535", {"Line %1: the value %2 of %3 is not a whole number from 0 to 65535", "Zeile %1: Der Wert %2 von %3 ist keine ganze Zahl von 0 bis 65535", "Ligne %1 : la valeur %2 de %3 n'est pas un nombre entier de 0 à 65535", "Rivi %1: kentän %3 arvo %2 ei ole kokonaisluku väliltä 0–65535", S}},
    {"Строка %1: поле %2 требует значений: %3, а задано: %4", {"Line %1: the field %2 takes %3 values, not %4", "Zeile %1: Das Feld %2 nimmt %3 Werte, nicht %4", "Ligne %1 : le champ %2 prend %3 valeurs, et non %4", "Rivi %1: kenttä %2 ottaa %3 arvoa, ei %4", S}},
    {"Нет поля %1", {"The field %1 is missing", "Das Feld %1 fehlt", "Le champ %1 manque", "Kenttä %1 puuttuu", S}},
    {"В файле есть значения, которые педали не принимают:\n%1", {"The file holds values the pedals do not accept:\n%1", "Die Datei enthält Werte, die die Pedale nicht annehmen:\n%1", "Le fichier contient des valeurs que les pédales n'acceptent pas :\n%1", "Tiedostossa on arvoja, joita polkimet eivät hyväksy:\n%1", S}},
    {"нижняя точка %1 → %2", {"low pin %1 → %2", "unterer Punkt %1 → %2", "point bas %1 → %2", "alaraja %1 → %2", S}},
    {"верхняя точка %1 → %2", {"high pin %1 → %2", "oberer Punkt %1 → %2", "point haut %1 → %2", "yläraja %1 → %2", S}},
    {"сглаживание %1 → %2", {"smoothing %1 → %2", "Glättung %1 → %2", "lissage %1 → %2", "tasoitus %1 → %2", S}},
    {"профиль %1 → %2", {"profile %1 → %2", "Profil %1 → %2", "profil %1 → %2", "profiili %1 → %2", S}},
    {"педаль включается", {"pedal turned on", "Pedal wird eingeschaltet", "pédale activée", "poljin otetaan käyttöön", S}},
    {"педаль выключается", {"pedal turned off", "Pedal wird ausgeschaltet", "pédale désactivée", "poljin poistetaan käytöstä", S}},
    {"%1: без изменений", {"%1: unchanged", "%1: unverändert", "%1 : inchangé", "%1: ei muutoksia", S}},
    {"%1: %2", {"%1: %2", "%1: %2", "%1 : %2", "%1: %2", S}},
    {"Кривая %1: изменены точки %2", {"Curve %1: points %2 change", "Kurve %1: Punkte %2 ändern sich", "Courbe %1 : les points %2 changent", "Käyrä %1: pisteet %2 muuttuvat", S}},
    {"Файл конфигурации", {"Configuration file", "Konfigurationsdatei", "Fichier de configuration", "Asetustiedosto", S}},
    {"Педали уже хранят настройки из файла %1", {"The pedals already hold the settings of %1", "Die Pedale haben die Einstellungen aus %1 bereits", "Les pédales ont déjà les réglages de %1", "Polkimissa on jo tiedoston %1 asetukset", S}},
    {"Отправить файл в педали?", {"Send the file to the pedals?", "Die Datei an die Pedale senden?", "Envoyer le fichier aux pédales ?", "Lähetetäänkö tiedosto polkimille?", S}},
    {"Файл %1 изменит настройки педалей:\n%2\nОтправить его в педали?", {"The file %1 changes the pedals' settings:\n%2\nSend it to the pedals?", "Die Datei %1 ändert die Einstellungen der Pedale:\n%2\nAn die Pedale senden?", "Le fichier %1 modifie les réglages des pédales :\n%2\nL'envoyer aux pédales ?", "Tiedosto %1 muuttaa polkimien asetuksia:\n%2\nLähetetäänkö se polkimille?", S}},
    // Keys and names for assistive tools.
    {"&Педаль сцепления", {"&Clutch pedal", "&Kupplungspedal", "&Pédale d'embrayage", "&Kytkinpoljin", S}},
    {"Сохранить конфигурацию в файл", {"Save the configuration to a file", "Die Konfiguration in einer Datei speichern", "Enregistrer la configuration dans un fichier", "Tallenna asetukset tiedostoon", S}},
    {"Загрузить конфигурацию из файла", {"Load a configuration from a file", "Eine Konfiguration aus einer Datei laden", "Charger une configuration depuis un fichier", "Lataa asetukset tiedostosta", S}},
    {"Линейная кривая", {"Linear curve", "Lineare Kurve", "Courbe linéaire", "Lineaarinen käyrä", S}},
    {"S-образная кривая", {"S-curve", "S-Kurve", "Courbe en S", "S-käyrä", S}},
    {"Экспоненциальная кривая", {"Exponential curve", "Exponentielle Kurve", "Courbe exponentielle", "Eksponentiaalinen käyrä", S}},
    {"Логарифмическая кривая", {"Logarithmic curve", "Logarithmische Kurve", "Courbe logarithmique", "Logaritminen käyrä", S}},
    {"Кривая тангенса", {"Tangent curve", "Tangens-Kurve", "Courbe tangente", "Tangenttikäyrä", S}},
    {"Обратная кривая", {"Inverse curve", "Umgekehrte Kurve", "Courbe inversée", "Käänteinen käyrä", S}},
    {"%1: без сглаживания", {"%1: no smoothing", "%1: keine Glättung", "%1 : sans lissage", "%1: ei tasoitusta", S}},
    {"%1: легкое сглаживание", {"%1: light smoothing", "%1: leichte Glättung", "%1 : lissage léger", "%1: kevyt tasoitus", S}},
    {"%1: сильное сглаживание", {"%1: strong smoothing", "%1: starke Glättung", "%1 : lissage fort", "%1: vahva tasoitus", S}},
    {"Калибровать акселератор", {"Calibrate throttle", "Gaspedal kalibrieren", "Calibrer l'accélérateur", "Kalibroi kaasu", S}},
    {"Калибровать тормоз", {"Calibrate brake", "Bremse kalibrieren", "Calibrer le frein", "Kalibroi jarru", S}},
    {"Калибровать сцепление", {"Calibrate clutch", "Kupplung kalibrieren", "Calibrer l'embrayage", "Kalibroi kytkin", S}},
    {"Редактируемая кривая", {"Curve to edit", "Zu bearbeitende Kurve", "Courbe à modifier", "Muokattava käyrä", S}},
    {"Кривая акселератора", {"Throttle curve", "Kurve des Gaspedals", "Courbe de l'accélérateur", "Kaasun käyrä", S}},
    {"Кривая тормоза", {"Brake curve", "Kurve der Bremse", "Courbe du frein", "Jarrun käyrä", S}},
    {"Кривая сцепления", {"Clutch curve", "Kurve der Kupplung", "Courbe de l'embrayage", "Kytkimen käyrä", S}},
    {"Точки кривой", {"Curve points", "Punkte der Kurve", "Points de la courbe", "Käyrän pisteet", S}},
};

// The guided calibration's dialog.
const Row kCalibrationDialogTable[] = {
    {"Калибровка: %1", {"Calibration: %1", "Kalibrierung: %1", "Calibrage : %1", "Kalibrointi: %1", S}},
    {"%1: отпустите педаль, нажмите её до упора и снова отпустите", {"%1: release the pedal, press it all the way down and release it again", "%1: Lassen Sie das Pedal los, treten Sie es ganz durch und lassen Sie es wieder los", "%1 : relâchez la pédale, enfoncez-la à fond, puis relâchez-la", "%1: vapauta poljin, paina se pohjaan ja vapauta se uudelleen", S}},
    {"%1: ход записан. Примените новые пределы или повторите калибровку.", {"%1: travel captured. Apply the new range or repeat the calibration.", "%1: Bewegung erfasst. Übernehmen Sie den neuen Bereich oder wiederholen Sie die Kalibrierung.", "%1 : course enregistrée. Appliquez la nouvelle plage ou recommencez le calibrage.", "%1: liike tallennettu. Ota uusi alue käyttöön tai toista kalibrointi.", S}},
    {"%1: ход не записан", {"%1: no travel captured", "%1: keine Bewegung erfasst", "%1 : aucune course enregistrée", "%1: liikettä ei tallennettu", S}},
    {"Оставшееся время", {"Time left", "Verbleibende Zeit", "Temps restant", "Aikaa jäljellä", S}},
    {"Осталось %1 с", {"%1 s left", "Noch %1 s", "Encore %1 s", "%1 s jäljellä", S}},
    {"Наименьшее значение датчика: %1", {"Lowest sensor value: %1", "Kleinster Sensorwert: %1", "Valeur minimale du capteur : %1", "Anturin pienin arvo: %1", S}},
    {"Наибольшее значение датчика: %1", {"Highest sensor value: %1", "Größter Sensorwert: %1", "Valeur maximale du capteur : %1", "Anturin suurin arvo: %1", S}},
    {"Новые пределы: от %1 до %2", {"New range: from %1 to %2", "Neuer Bereich: von %1 bis %2", "Nouvelle plage : de %1 à %2", "Uusi alue: %1–%2", S}},
    {"Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.", {"The pedal did not move: its travel is less than %1% of the sensor range. Calibrate again.", "Das Pedal hat sich nicht bewegt: Sein Weg ist kleiner als %1% des Sensorbereichs. Kalibrieren Sie erneut.", "La pédale n'a pas bougé : sa course est inférieure à %1% de la plage du capteur. Recommencez le calibrage.", "Poljin ei liikkunut: sen liike on alle %1% anturin alueesta. Kalibroi uudelleen.", S}},
    {"Остановить", {"Stop", "Stopp", "Arrêter", "Pysäytä", S}},
    {"Повторить", {"Repeat", "Wiederholen", "Recommencer", "Toista", S}},
    {"Применить", {"Apply", "Übernehmen", "Appliquer", "Käytä", S}},
    {"Отмена", {"Cancel", "Abbrechen", "Annuler", "Peruuta", S}},
};

// The axis widget's and the curve editor's own texts.
const Row kAxisTable[] = {
    {"Нижняя точка", {"Low pin", "Unterer Punkt", "Point bas", "Alaraja", S}},
    {"Верхняя точка", {"High pin", "Oberer Punkt", "Point haut", "Yläraja", S}},
    {"Выход", {"Output", "Ausgabe", "Sortie", "Lähtö", S}},
    {"Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, ↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.", {"Drag the low or high pin with the mouse. Keys: %1 and %2 go from pin to pin, ↑ and ↓ move the pin by one, %3 and %4 by 1 %, %5 and %6 to the start and the end of the scale.", "Den unteren oder oberen Punkt mit der Maus ziehen. Tasten: %1 und %2 wechseln zwischen den Punkten, ↑ und ↓ verschieben den Punkt um eins, %3 und %4 um 1 %, %5 und %6 an den Anfang und das Ende der Skala.", "Faites glisser le point bas ou le point haut avec la souris. Touches : %1 et %2 passent d'un point à l'autre, ↑ et ↓ déplacent le point d'une unité, %3 et %4 de 1 %, %5 et %6 au début et à la fin de l'échelle.", "Vedä ala- tai ylärajaa hiirellä. Näppäimet: %1 ja %2 vaihtavat rajaa, ↑ ja ↓ siirtävät rajaa yhden askeleen, %3 ja %4 yhden prosentin, %5 ja %6 asteikon alkuun ja loppuun.", S}},
};
// Kept apart from kAxisTable because the lookup context differs: these rows are asked for in
// "CurveEditor", the axis rows in "AxisCalibrationWidget". The same source in two contexts is two
// entries, and a row put in the wrong table would miss.
const Row kCurveTable[] = {
    {"Кривая", {"Curve", "Kurve", "Courbe", "Käyrä", S}},
    {"Точка %1", {"Point %1", "Punkt %1", "Point %1", "Piste %1", S}},
    {"Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.", {"Drag a point of the curve with the mouse. Keys: ← and → pick a point, ↑ and ↓ move it by one, %1 and %2 by 1 %, %3 and %4 to zero and to the top.", "Einen Punkt der Kurve mit der Maus ziehen. Tasten: ← und → wählen einen Punkt, ↑ und ↓ verschieben ihn um eins, %1 und %2 um 1 %, %3 und %4 auf null und ganz nach oben.", "Faites glisser un point de la courbe avec la souris. Touches : ← et → choisissent un point, ↑ et ↓ le déplacent d'une unité, %1 et %2 de 1 %, %3 et %4 à zéro et tout en haut.", "Vedä käyrän pistettä hiirellä. Näppäimet: ← ja → valitsevat pisteen, ↑ ja ↓ siirtävät sitä yhden askeleen, %1 ja %2 yhden prosentin, %3 ja %4 nollaan ja huipulle.", S}},
};

// The order must match the columns of Row::text, because catalogueGivesTableText_data uses one
// index for both. A swap here would compare German texts with the French catalogue and so on. Each
// code is also the ending of a catalogue's file name, as in Korvanta_app_de.qm.
const char *const kLanguages[] = {"en", "de", "fr", "fi", "ru"};

// Marked for translation but translated nowhere.
const struct {
    // The context is part of the key: "Form" is listed twice because two contexts hold it.
    const char *context;
    // Expected back unchanged in all five languages. Once one of these gets a translation its row
    // here fails, and the text belongs in the table of its context instead.
    const char *source;
} kUntranslated[] = {
    {"MainThread", "PushButton"},
    {"MainThread", "CheckBox"},
    {"MainThread", "App version: "},
    {"MainThread", "  <-->  FW version: 1."},
    {"AxisCalibrationWidget", "Form"},
    {"CurveEditor", "Form"},
};

} // namespace

// Compares the bundled catalogues with the tables above, with Qt's own texts and with the
// program's language and preset tables. Each test loads a translator of its own, so no language
// carries over from one row to the next. The lookup is done in two ways that differ on a miss:
// QCoreApplication::translate() gives the source text back, while QTranslator::translate() gives
// an empty string. The tests that must tell a missing text from an unchanged one use the second.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Adds its rows from the tables, one per text and language, so a new text needs only a new
    // table row.
    void catalogueGivesTableText_data();
    void catalogueGivesTableText();
    // Rows are written out by hand, because the expected word belongs to Qt's catalogue and not to
    // the program's.
    void qtCatalogueIsBundled_data();
    void qtCatalogueIsBundled();
    // Rows come from the program's own tables and not from the ones above, so a new preset or
    // language is covered without a change here.
    void presetToolTipIsTranslated_data();
    void presetToolTipIsTranslated();
    // The rule is tested on a list of its own, since whether a message counts as several sentences
    // is decided by hand.
    void messagesFollowOnePunctuationRule_data();
    void messagesFollowOnePunctuationRule();
};

// Turns the tables into rows of language, context, source and expected text. The context is not
// stored in Row; it is set by the loop that walks the table, so a new table needs its own loop or
// an entry in widgetTables.
void TranslationsTest::catalogueGivesTableText_data()
{
    // Names and types of the columns must agree with the QFETCH lines in catalogueGivesTableText,
    // and the values below are streamed in this order. Three of the four are followed by another
    // QString, so a swapped pair would still compile.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // The index picks the language code and the text column together. The bound is the length of
    // both kLanguages and Row::text, so a sixth language means changing all three.
    for (int l = 0; l < 5; ++l) {
        const QString lang = QLatin1String(kLanguages[l]);
        for (const Row &row : kTable) {
            const QString source = QString::fromUtf8(row.source);
            // Null here makes the source the expected text. For "Калибровка" the de column expects
            // "Kalibrierung", while the ru column is null and expects "Калибровка" again.
            const char *text = row.text[l];
            // The source is passed as an argument and not as the format, because addRow() formats
            // like printf and many texts hold percent signs, such as "%1: %2".
            QTest::addRow("%s: %s", kLanguages[l], row.source)
                << lang << QStringLiteral("MainThread") << source
                << (text ? QString::fromUtf8(text) : source);
        }
        for (const Row &row : kCalibrationDialogTable) {
            const QString source = QString::fromUtf8(row.source);
            const char *text = row.text[l];
            // The context in the row name keeps equal sources apart: "Отмена" is in this table and
            // in kTable, and gives "en: CalibrationDialog/Отмена" beside "en: Отмена".
            QTest::addRow("%s: CalibrationDialog/%s", kLanguages[l], row.source)
                << lang << QStringLiteral("CalibrationDialog") << source
                << (text ? QString::fromUtf8(text) : source);
        }
        // The two tables have different lengths and so different array types. A pair of pointers
        // gives both one type, which lets a single loop walk them.
        const struct {
            const char *context;
            // A half-open range: end points one past the last row and is not read.
            const Row *begin, *end;
        } widgetTables[] = {{"AxisCalibrationWidget", std::begin(kAxisTable), std::end(kAxisTable)},
                            {"CurveEditor", std::begin(kCurveTable), std::end(kCurveTable)}};
        for (const auto &table : widgetTables)
            for (const Row *row = table.begin; row != table.end; ++row) {
                const char *text = row->text[l];
                // Builds the same row as the loops above, with the context taken from the table's
                // entry both for the row name and for the lookup.
                QTest::addRow("%s: %s/%s", kLanguages[l], table.context, row->source)
                    << lang << QString::fromLatin1(table.context) << QString::fromUtf8(row->source)
                    << (text ? QString::fromUtf8(text) : QString::fromUtf8(row->source));
            }
        // The source is given twice, as the key and as the expected text, so the row passes when
        // the catalogue has no entry or one equal to the source.
        for (const auto &u : kUntranslated)
            QTest::addRow("%s: %s/%s", kLanguages[l], u.context, u.source)
                << lang << QString::fromLatin1(u.context) << QString::fromUtf8(u.source) << QString::fromUtf8(u.source);
    }
}

// Looks the text up through the application object, with the catalogue installed, and then
// compares the whole string. A row fails if the catalogue does not load, if the entry is missing
// where a translation is expected, or if one character differs.
void TranslationsTest::catalogueGivesTableText()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    // Local to the call, so each row starts with a translator that has nothing loaded.
    QTranslator translator;
    // Comes before the installation, because a failed check returns from the test at once and then
    // nothing has been installed yet.
    QVERIFY(translator.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // On a miss this returns the source, which is what the rows with a null column and those of
    // kUntranslated rely on. The temporary byte arrays live until the call has returned, and the
    // result is a QString of its own, so no pointer into them is kept.
    const QString got = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    // Done before the comparison, since a failing QCOMPARE leaves the function at once. The
    // translator is taken out whatever the result, and the text is already held in got.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, expected);
}

// A row without a word for "Cancel" says that the language has no Qt catalogue in the bundle.
// qtCatalogueIsBundled reads the column in both senses: as a flag for whether loading must
// succeed, and as the text to expect.
void TranslationsTest::qtCatalogueIsBundled_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel"); // Qt's "Cancel" button
    QTest::newRow("en") << QStringLiteral("en") << QString();
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Annuler");
    // Qt's Finnish word differs from the program's own "Peruuta" in kTable: the two texts come
    // from separate catalogues and need not agree.
    QTest::newRow("fi") << QStringLiteral("fi") << QStringLiteral("Peru");
    QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Отмена");
}

// Covers three file names for each language: the program's catalogue must be there, a qt_ file
// must not, and the qtbase_ file must be there exactly when the row gives a word.
void TranslationsTest::qtCatalogueIsBundled()
{
    // Qt's own texts come with the tool in every language but English, Qt's own.
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QVERIFY(QFile::exists(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
    // Applies to English as well. Qt's texts are expected under the qtbase_ name alone, so a qt_
    // file added beside it fails the row.
    QVERIFY(!QFile::exists(QStringLiteral(":/languages/qt_%1.qm").arg(language)));
    QTranslator qt;
    // Compares two booleans, so it fails in both directions: when the German catalogue does not
    // load, and when an English one turns up in the bundle.
    QCOMPARE(qt.load(QStringLiteral(":/languages/qtbase_%1.qm").arg(language)), !cancel.isEmpty());
    // Asks this translator directly and installs nothing. "Abbrechen", "Annuler" and "Отмена" are
    // also the program's own words for the button, so a lookup through the application would not
    // show which catalogue had answered.
    if (!cancel.isEmpty())
        QCOMPARE(qt.translate("QPlatformTheme", "Cancel"), cancel);
}

// Pairs each language with each preset, so the number of rows is the product of the two table
// lengths. The row is named after the preset's button, while the text looked up is its tool tip.
void TranslationsTest::presetToolTipIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    // False only for the source language. The codes are compared with strcmp because they are C
    // strings, where == would compare addresses.
    QTest::addColumn<bool>("translated");
    for (const LanguageRow &language : LANGUAGES)
        for (const CurvePresetRow &preset : CURVE_PRESET_TABLE)
            QTest::addRow("%s: %s", language.code, preset.button)
                << QString::fromUtf8(language.code) << QString::fromUtf8(preset.toolTip)
                << (std::strcmp(language.code, SOURCE_LANGUAGE) != 0);
}

// Asks only that a translation exists and differs from the source, without naming the expected
// words. A tool tip can therefore be reworded in a catalogue without a change here.
void TranslationsTest::presetToolTipIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(bool, translated);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
    // Asked of the translator and not of the application, because a miss has to stay visible: it
    // comes back empty here, and the application would put the source in its place.
    const QString got = translator.translate("MainThread", source.toUtf8().constData());
    // The source language shows the table's text itself.
    if (translated) {
        // Prints the source and not the result, which is empty in this case and would not say
        // which text is missing.
        QVERIFY2(!got.isEmpty(), qPrintable(source));
        // Catches an entry that was filled in by copying the source.
        QVERIFY(got != source);
    } else {
        // Either form shows the table's text to the user: no entry, where the application falls
        // back to the source, or an entry that repeats it. Other wording in the catalogue would
        // hide what the table says.
        QVERIFY2(got.isEmpty() || got == source, qPrintable(got));
    }
}

void TranslationsTest::messagesFollowOnePunctuationRule_data()
{
    // The window's messages: a message of one statement has no full stop;
    // in one of two or more sentences each ends with one, a question with a
    // question mark.
    QTest::addColumn<QString>("language");
    // Needed because the list mixes two contexts, and a lookup in the wrong one comes back empty.
    // The test would then fall back to the source and check that in place of the translation.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // Chooses which half of the rule applies. It is one value for all five languages, so a
    // translation has to keep to the source's form: a single statement may not become two
    // sentences with a full stop at the end.
    QTest::addColumn<bool>("sentences");
    // Written out apart from the tables above, which do not say how many sentences a text has.
    // "Педали не найдены…" is in none of those tables, so its translations are checked here for
    // punctuation and not word for word.
    const struct {
        const char *context;
        const char *source;
        bool sentences;
    } messages[] = {
        {"MainThread", "Это не обычный файл", false},
        {"MainThread", "Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2", false},
        {"MainThread", "Это не файл конфигурации педалей: у него неверные заголовки блоков", false},
        {"MainThread", "Педали не подключены", false},
        {"MainThread", "Не удалось прочитать конфигурацию педалей: переподключите их", false},
        {"MainThread", "Педали не подтвердили изменение", false},
        {"MainThread", "Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.", true},
        {"MainThread", "Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.", true},
        {"MainThread", "Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.", true},
        {"MainThread", "Педали не найдены.\nПодключите педали KORVANTA° к порту USB.", true},
        {"CalibrationDialog", "%1: отпустите педаль, нажмите её до упора и снова отпустите", false},
        {"CalibrationDialog", "%1: ход записан. Примените новые пределы или повторите калибровку.", true},
        {"CalibrationDialog", "%1: ход не записан", false},
        {"CalibrationDialog", "Новые пределы: от %1 до %2", false},
        {"CalibrationDialog", "Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.", true},
    };
    // Fifteen messages in five languages make 75 rows. Russian is among them, so the rule is
    // applied to the source wording too.
    for (const char *l : kLanguages)
        for (const auto &m : messages)
            QTest::addRow("%s: %s", l, m.source) << QString::fromLatin1(l) << QString::fromLatin1(m.context)
                                                 << QString::fromUtf8(m.source) << m.sentences;
}

// Looks at the last character alone, so punctuation inside a message is not examined. The percent
// check at the end applies to both kinds of message: "%1%" passes, and "%1 %" with a plain space
// fails.
void TranslationsTest::messagesFollowOnePunctuationRule()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(bool, sentences);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
    // An empty result means that the catalogue has no text of its own for this source.
    QString text = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
    // A missing translation is no failure here: the user would see the source, so the source is
    // what has to follow the rule. Whether an entry exists is a matter for
    // catalogueGivesTableText.
    if (text.isEmpty())
        text = source;
    // The index is valid because the fallback above has filled the text: no source in the list is
    // empty.
    const QChar last = text.at(text.size() - 1);
    // The two halves are not exact opposites. Several sentences must end in a full stop or a
    // question mark, while a single statement is only barred from ending in a full stop. "The
    // pedals are not connected" passes as a statement and would fail as sentences.
    if (sentences)
        QVERIFY2(last == QLatin1Char('.') || last == QLatin1Char('?'), qPrintable(text));
    else
        QVERIFY2(last != QLatin1Char('.'), qPrintable(text));
    // Percent as the bars show it, the number and the sign together.
    QVERIFY2(!text.contains(QStringLiteral("%1 %")), qPrintable(text));
}

// Creates a QCoreApplication, which installTranslator() needs, and no GUI application. Loading
// catalogues and looking up texts draws nothing, so the test runs without a display.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
