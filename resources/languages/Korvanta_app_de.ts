<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru_RU">
<context>
    <name>AxisCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя точка</source>
        <translation>Unterer Punkt</translation>
    </message>
    <message>
        <source>Верхняя точка</source>
        <translation>Oberer Punkt</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, ↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.</source>
        <translation>Den unteren oder oberen Punkt mit der Maus ziehen. Tasten: %1 und %2 wechseln zwischen den Punkten, ↑ und ↓ verschieben den Punkt um eins, %3 und %4 um 1 %, %5 und %6 an den Anfang und das Ende der Skala.</translation>
    </message>
</context>
<context>
    <name>CurveEditor</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.</source>
        <translation>Einen Punkt der Kurve mit der Maus ziehen. Tasten: ← und → wählen einen Punkt, ↑ und ↓ verschieben ihn um eins, %1 und %2 um 1 %, %3 und %4 auf null und ganz nach oben.</translation>
    </message>
</context>
<context>
    <name>MainThread</name>
    <message>
        <source>Утилита настройки педалей KORVANTA°</source>
        <translation>KORVANTA° Pedal Setting Utility</translation>
    </message>
    <message>
        <source>Калибровка</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Педаль сцепления</source>
        <translation>Kupplungspedal</translation>
    </message>
    <message>
        <source>Без сглаживания</source>
        <translation>Filter 0</translation>
    </message>
    <message>
        <source>Легкое сглажив</source>
        <translation>Filter 1</translation>
    </message>
    <message>
        <source>Сильное сглажив</source>
        <translation>Filter 2</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>Konfiguration &amp;speichern</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>Konfiguration &amp;laden</translation>
    </message>
    <message>
        <source>Профилирование</source>
        <translation>Profiling</translation>
    </message>
    <message>
        <source>Пресеты:</source>
        <translation>Voreinstellungen:</translation>
    </message>
    <message>
        <source>Профиль 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Профиль 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Профиль 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Профиль оси газа</source>
        <translation>Gaspedal</translation>
    </message>
    <message>
        <source>Профиль оси тормоза</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>Профиль оси сцепления</source>
        <translation>Kupplung</translation>
    </message>
    <message>
        <source>Текущий профиль</source>
        <translation>aktuelles Profil</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Kupplung</translation>
    </message>
    <message>
        <source>Датчик</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Акселератор</source>
        <translation>Gaspedal</translation>
    </message>
    <message>
        <source>Тормоз</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>Open Config File</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Korvanta Config Files (*.kcf);;All Files (*)</source>
        <translation>Korvanta-Konfigurationsdateien (*.kcf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (simulated pedal set)</source>
        <translation> (simuliertes Pedalset)</translation>
    </message>
    <message>
        <source>App version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &lt;--&gt;  FW version: 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation>Dies ist keine normale Datei</translation>
    </message>
    <message>
        <source>Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2</source>
        <translation>Eine Konfigurationsdatei ist genau %1 Byte groß; diese Datei ist %2 Byte groß</translation>
    </message>
    <message>
        <source>Это не файл конфигурации педалей: у него неверные заголовки блоков</source>
        <translation>Dies ist keine Konfigurationsdatei der Pedale: ihre Blockköpfe sind falsch</translation>
    </message>
    <message>
        <source>Файл конфигурации не загружен</source>
        <translation>Konfigurationsdatei nicht geladen</translation>
    </message>
    <message>
        <source>Значения вне допустимых пределов</source>
        <translation>Werte außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1
Всё равно отправить файл в педали?</source>
        <translation>Die Datei enthält Werte, die die Pedale nicht annehmen:
%1
Die Datei trotzdem an die Pedale senden?</translation>
    </message>
    <message>
        <source>%1: %2 (не более %3)</source>
        <translation>%1: %2 (höchstens %3)</translation>
    </message>
    <message>
        <source>%1, нижняя точка</source>
        <translation>%1, unterer Punkt</translation>
    </message>
    <message>
        <source>%1, верхняя точка</source>
        <translation>%1, oberer Punkt</translation>
    </message>
    <message>
        <source>%1, профиль</source>
        <translation>%1, Profil</translation>
    </message>
    <message>
        <source>%1, сглаживание</source>
        <translation>%1, Glättung</translation>
    </message>
    <message>
        <source>Кривая %1, точка %2</source>
        <translation>Kurve %1, Punkt %2</translation>
    </message>
    <message>
        <source>Педали не подключены</source>
        <translation>Die Pedale sind nicht angeschlossen</translation>
    </message>
    <message>
        <source>Не удалось прочитать конфигурацию педалей: переподключите их</source>
        <translation>Die Konfiguration der Pedale konnte nicht gelesen werden: bitte neu anschließen</translation>
    </message>
    <message>
        <source>Педали не подтвердили изменение</source>
        <translation>Die Pedale haben die Änderung nicht bestätigt</translation>
    </message>
    <message>
        <source>Педали не найдены.
Подключите педали KORVANTA° к порту USB.</source>
        <translation>Keine Pedale gefunden.
Schließen Sie die KORVANTA°-Pedale an einen USB-Anschluss an.</translation>
    </message>
    <message>
        <source>Педали найдены, но открыть их не удалось.
Возможно, их занимает другая программа: закройте её.</source>
        <translation>Die Pedale wurden gefunden, konnten aber nicht geöffnet werden.
Möglicherweise verwendet ein anderes Programm sie: Schließen Sie dieses Programm.</translation>
    </message>
    <message>
        <source>Педали найдены (%1), но открыть их нет прав.
Доступ даёт правило udev, которое ставит пакет:
%2
При сборке из исходного кода установите правило туда и примените его:</source>
        <translation>Die Pedale wurden gefunden (%1), aber Sie dürfen sie nicht öffnen.
Die udev-Regel, die das Paket installiert, gewährt den Zugriff:
%2
Wenn Sie selbst aus dem Quellcode gebaut haben, installieren Sie die Regel dort und wenden Sie sie an:</translation>
    </message>
    <message>
        <source>Линейная кривая: выход растёт равномерно</source>
        <translation>Lineare Kurve: die Ausgabe steigt gleichmäßig</translation>
    </message>
    <message>
        <source>S-образная кривая: плавно в начале и в конце, быстро в середине</source>
        <translation>S-Kurve: sanft an beiden Enden, schnell in der Mitte</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая: сначала медленно, к концу быстро</source>
        <translation>Exponentielle Kurve: anfangs langsam, zum Ende hin schnell</translation>
    </message>
    <message>
        <source>Логарифмическая кривая: сначала быстро, к концу плавно</source>
        <translation>Logarithmische Kurve: anfangs schnell, zum Ende hin sanft</translation>
    </message>
    <message>
        <source>Кривая тангенса: быстро в начале и в конце, плавно в середине</source>
        <translation>Tangens-Kurve: schnell an beiden Enden, sanft in der Mitte</translation>
    </message>
    <message>
        <source>Обратная кривая: полностью нажатая педаль даёт ноль</source>
        <translation>Umgekehrte Kurve: das ganz durchgetretene Pedal ergibt null</translation>
    </message>
    <message>
        <source>Без сглаживания: без задержки, но шум датчика доходит до выхода</source>
        <translation>Keine Glättung: keine Verzögerung, aber das Rauschen des Sensors erreicht die Ausgabe</translation>
    </message>
    <message>
        <source>Легкое сглаживание: меньше шума, небольшая задержка</source>
        <translation>Leichte Glättung: weniger Rauschen, etwas Verzögerung</translation>
    </message>
    <message>
        <source>Сильное сглаживание: меньше всего шума, но заметная задержка</source>
        <translation>Starke Glättung: am wenigsten Rauschen, aber eine spürbare Verzögerung</translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Используют: %1</source>
        <translation>Verwendet von: %1</translation>
    </message>
    <message>
        <source>Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.</source>
        <translation>Keine Eingabe: Das Programm schließt sich in %1 s. Eine Taste, die Maus oder ein Pedal hält es offen.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Заводские настройки</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Калибровать</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.</source>
        <translation>Die Pedale auf die Werkseinstellungen zurücksetzen? Bereiche, Kurven, Glättung und Profile der Pedale werden ersetzt. Dies lässt sich rückgängig machen.</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Сброс &amp;настроек</source>
        <translation>&amp;Werkseinstellungen</translation>
    </message>
    <message>
        <source>Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.</source>
        <translation>Die Änderung hat die Pedale nicht erreicht: Sie wurden neu verbunden. Das Fenster zeigt, was in den Pedalen gespeichert ist.</translation>
    </message>
    <message>
        <source>Нет дисплея: окно не может открыться; командную строку описывает --help.</source>
        <translation>Keine Anzeige: Das Fenster kann sich nicht öffnen; die Befehlszeile beschreibt --help.</translation>
    </message>
    <message>
        <source>Строка %1 не имеет вида «имя = значение»: %2</source>
        <translation>Zeile %1 hat nicht die Form „Name = Wert“: %2</translation>
    </message>
    <message>
        <source>Строка %1: неизвестное поле %2</source>
        <translation>Zeile %1: unbekanntes Feld %2</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 уже задано в строке %3</source>
        <translation>Zeile %1: Das Feld %2 wurde schon in Zeile %3 angegeben</translation>
    </message>
    <message>
        <source>Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535</source>
        <translation>Zeile %1: Der Wert %2 von %3 ist keine ganze Zahl von 0 bis 65535</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 требует значений: %3, а задано: %4</source>
        <translation>Zeile %1: Das Feld %2 nimmt %3 Werte, nicht %4</translation>
    </message>
    <message>
        <source>Нет поля %1</source>
        <translation>Das Feld %1 fehlt</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1</source>
        <translation>Die Datei enthält Werte, die die Pedale nicht annehmen:
%1</translation>
    </message>
    <message>
        <source>нижняя точка %1 → %2</source>
        <translation>unterer Punkt %1 → %2</translation>
    </message>
    <message>
        <source>верхняя точка %1 → %2</source>
        <translation>oberer Punkt %1 → %2</translation>
    </message>
    <message>
        <source>сглаживание %1 → %2</source>
        <translation>Glättung %1 → %2</translation>
    </message>
    <message>
        <source>профиль %1 → %2</source>
        <translation>Profil %1 → %2</translation>
    </message>
    <message>
        <source>педаль включается</source>
        <translation>Pedal wird eingeschaltet</translation>
    </message>
    <message>
        <source>педаль выключается</source>
        <translation>Pedal wird ausgeschaltet</translation>
    </message>
    <message>
        <source>%1: без изменений</source>
        <translation>%1: unverändert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Кривая %1: изменены точки %2</source>
        <translation>Kurve %1: Punkte %2 ändern sich</translation>
    </message>
    <message>
        <source>Файл конфигурации</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Педали уже хранят настройки из файла %1</source>
        <translation>Die Pedale haben die Einstellungen aus %1 bereits</translation>
    </message>
    <message>
        <source>Отправить файл в педали?</source>
        <translation>Die Datei an die Pedale senden?</translation>
    </message>
    <message>
        <source>Файл %1 изменит настройки педалей:
%2
Отправить его в педали?</source>
        <translation>Die Datei %1 ändert die Einstellungen der Pedale:
%2
An die Pedale senden?</translation>
    </message>
    <message>
        <source>%1 (не подключены)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Какой комплект педалей настраивать</source>
        <translation>Welcher Satz Pedale eingestellt wird</translation>
    </message>
    <message>
        <source>Комплект педалей</source>
        <translation>Satz Pedale</translation>
    </message>
    <message>
        <source>Педали: %1</source>
        <translation>Pedale: %1</translation>
    </message>
    <message>
        <source>Ход педалей</source>
        <translation>Verlauf der Pedale</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Показывать сырые значения датчиков</source>
        <translation>Rohwerte der Sensoren zeigen</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Шум датчиков в покое</source>
        <translation>Sensorrauschen in Ruhe</translation>
    </message>
    <message>
        <source>Применить рекомендацию</source>
        <translation>Vorschlag übernehmen</translation>
    </message>
    <message>
        <source>Не трогайте педаль две секунды, чтобы измерить шум датчика</source>
        <translation>Das Pedal zwei Sekunden lang nicht berühren, um das Rauschen seines Sensors zu messen</translation>
    </message>
    <message>
        <source>Размах шума: %1 (%2% хода); рекомендуется: %3</source>
        <translation>Rauschen Spitze zu Spitze: %1 (%2% des Wegs); empfohlen: %3</translation>
    </message>
    <message>
        <source>без сглаживания</source>
        <translation>Filter 0</translation>
    </message>
    <message>
        <source>легкое сглаживание</source>
        <translation>Filter 1</translation>
    </message>
    <message>
        <source>сильное сглаживание</source>
        <translation>Filter 2</translation>
    </message>
    <message>
        <source>&amp;Педаль сцепления</source>
        <translation>&amp;Kupplungspedal</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл</source>
        <translation>Die Konfiguration in einer Datei speichern</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию из файла</source>
        <translation>Eine Konfiguration aus einer Datei laden</translation>
    </message>
    <message>
        <source>Линейная кривая</source>
        <translation>Lineare Kurve</translation>
    </message>
    <message>
        <source>S-образная кривая</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая</source>
        <translation>Exponentielle Kurve</translation>
    </message>
    <message>
        <source>Логарифмическая кривая</source>
        <translation>Logarithmische Kurve</translation>
    </message>
    <message>
        <source>Кривая тангенса</source>
        <translation>Tangens-Kurve</translation>
    </message>
    <message>
        <source>Обратная кривая</source>
        <translation>Umgekehrte Kurve</translation>
    </message>
    <message>
        <source>%1: без сглаживания</source>
        <translation>%1: keine Glättung</translation>
    </message>
    <message>
        <source>%1: легкое сглаживание</source>
        <translation>%1: leichte Glättung</translation>
    </message>
    <message>
        <source>%1: сильное сглаживание</source>
        <translation>%1: starke Glättung</translation>
    </message>
    <message>
        <source>Калибровать акселератор</source>
        <translation>Gaspedal kalibrieren</translation>
    </message>
    <message>
        <source>Калибровать тормоз</source>
        <translation>Bremse kalibrieren</translation>
    </message>
    <message>
        <source>Калибровать сцепление</source>
        <translation>Kupplung kalibrieren</translation>
    </message>
    <message>
        <source>Редактируемая кривая</source>
        <translation>Zu bearbeitende Kurve</translation>
    </message>
    <message>
        <source>Кривая акселератора</source>
        <translation>Kurve des Gaspedals</translation>
    </message>
    <message>
        <source>Кривая тормоза</source>
        <translation>Kurve der Bremse</translation>
    </message>
    <message>
        <source>Кривая сцепления</source>
        <translation>Kurve der Kupplung</translation>
    </message>
    <message>
        <source>Точки кривой</source>
        <translation>Punkte der Kurve</translation>
    </message>
    <message>
        <source>Копировать команды</source>
        <translation>Befehle kopieren</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка: %1</source>
        <translation>Kalibrierung: %1</translation>
    </message>
    <message>
        <source>%1: отпустите педаль, нажмите её до упора и снова отпустите</source>
        <translation>%1: Lassen Sie das Pedal los, treten Sie es ganz durch und lassen Sie es wieder los</translation>
    </message>
    <message>
        <source>Осталось %1 с</source>
        <translation>Noch %1 s</translation>
    </message>
    <message>
        <source>Наименьшее значение датчика: %1</source>
        <translation>Kleinster Sensorwert: %1</translation>
    </message>
    <message>
        <source>Наибольшее значение датчика: %1</source>
        <translation>Größter Sensorwert: %1</translation>
    </message>
    <message>
        <source>Новые пределы: от %1 до %2</source>
        <translation>Neuer Bereich: von %1 bis %2</translation>
    </message>
    <message>
        <source>Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.</source>
        <translation>Das Pedal hat sich nicht bewegt: Sein Weg ist kleiner als %1% des Sensorbereichs. Kalibrieren Sie erneut.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: ход записан. Примените новые пределы или повторите калибровку.</source>
        <translation>%1: Bewegung erfasst. Übernehmen Sie den neuen Bereich oder wiederholen Sie die Kalibrierung.</translation>
    </message>
    <message>
        <source>%1: ход не записан</source>
        <translation>%1: keine Bewegung erfasst</translation>
    </message>
    <message>
        <source>Оставшееся время</source>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
</TS>
