<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AxisCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя точка</source>
        <translation>Low pin</translation>
    </message>
    <message>
        <source>Верхняя точка</source>
        <translation>High pin</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, ↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.</source>
        <translation>Drag the low or high pin with the mouse. Keys: %1 and %2 go from pin to pin, ↑ and ↓ move the pin by one, %3 and %4 by 1 %, %5 and %6 to the start and the end of the scale.</translation>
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
        <translation>Curve</translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.</source>
        <translation>Drag a point of the curve with the mouse. Keys: ← and → pick a point, ↑ and ↓ move it by one, %1 and %2 by 1 %, %3 and %4 to zero and to the top.</translation>
    </message>
</context>
<context>
    <name>MainThread</name>
    <message>
        <source>Утилита настройки педалей KORVANTA°</source>
        <translation>KORVANTA° Pedal Tuning Utility</translation>
    </message>
    <message>
        <source>Калибровка</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Педаль сцепления</source>
        <translation>Clutch pedal</translation>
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
        <translation>&amp;Save config</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>&amp;Load config</translation>
    </message>
    <message>
        <source>Профилирование</source>
        <translation>Shaping</translation>
    </message>
    <message>
        <source>Пресеты:</source>
        <translation>Presets:</translation>
    </message>
    <message>
        <source>Профиль 1</source>
        <translation>Profile 1</translation>
    </message>
    <message>
        <source>Профиль 2</source>
        <translation>Profile 2</translation>
    </message>
    <message>
        <source>Профиль 3</source>
        <translation>Profile 3</translation>
    </message>
    <message>
        <source>Профиль оси газа</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>Профиль оси тормоза</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>Профиль оси сцепления</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Текущий профиль</source>
        <translation>Current profile</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Датчик</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Акселератор</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>Тормоз</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>Open Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvanta Config Files (*.kcf);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation type="unfinished"></translation>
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
        <translation> (simulated pedal set)</translation>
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
        <translation>This is not a regular file</translation>
    </message>
    <message>
        <source>Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2</source>
        <translation>A configuration file is exactly %1 bytes long; this file is %2 bytes long</translation>
    </message>
    <message>
        <source>Это не файл конфигурации педалей: у него неверные заголовки блоков</source>
        <translation>This is not a pedal configuration file: its block headers are wrong</translation>
    </message>
    <message>
        <source>Файл конфигурации не загружен</source>
        <translation>Configuration file not loaded</translation>
    </message>
    <message>
        <source>Значения вне допустимых пределов</source>
        <translation>Values out of range</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1
Всё равно отправить файл в педали?</source>
        <translation>The file holds values the pedals do not accept:
%1
Send the file to the pedals anyway?</translation>
    </message>
    <message>
        <source>%1: %2 (не более %3)</source>
        <translation>%1: %2 (at most %3)</translation>
    </message>
    <message>
        <source>%1, нижняя точка</source>
        <translation>%1, low pin</translation>
    </message>
    <message>
        <source>%1, верхняя точка</source>
        <translation>%1, high pin</translation>
    </message>
    <message>
        <source>%1, профиль</source>
        <translation>%1, profile</translation>
    </message>
    <message>
        <source>%1, сглаживание</source>
        <translation>%1, smoothing</translation>
    </message>
    <message>
        <source>Кривая %1, точка %2</source>
        <translation>Curve %1, point %2</translation>
    </message>
    <message>
        <source>Педали не подключены</source>
        <translation>The pedals are not connected</translation>
    </message>
    <message>
        <source>Не удалось прочитать конфигурацию педалей: переподключите их</source>
        <translation>The pedals' configuration could not be read: plug them in again</translation>
    </message>
    <message>
        <source>Педали не подтвердили изменение</source>
        <translation>The pedals did not confirm the change</translation>
    </message>
    <message>
        <source>Педали не найдены.
Подключите педали KORVANTA° к порту USB.</source>
        <translation>No pedal set found.
Plug the KORVANTA° pedal set into a USB port.</translation>
    </message>
    <message>
        <source>Педали найдены, но открыть их не удалось.
Возможно, их занимает другая программа: закройте её.</source>
        <translation>The pedal set was found but could not be opened.
Another program may be using it: close that program.</translation>
    </message>
    <message>
        <source>Педали найдены (%1), но открыть их нет прав.
Доступ даёт правило udev, которое ставит пакет:
%2
При сборке из исходного кода установите правило туда и примените его:</source>
        <translation>The pedal set was found (%1) but you may not open it.
The udev rule that the package installs gives access:
%2
After a build from source, install the rule there and apply it:</translation>
    </message>
    <message>
        <source>Линейная кривая: выход растёт равномерно</source>
        <translation>Linear curve: the output rises evenly</translation>
    </message>
    <message>
        <source>S-образная кривая: плавно в начале и в конце, быстро в середине</source>
        <translation>S-curve: gentle at both ends, quick in the middle</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая: сначала медленно, к концу быстро</source>
        <translation>Exponential curve: slow at first, quick towards the end</translation>
    </message>
    <message>
        <source>Логарифмическая кривая: сначала быстро, к концу плавно</source>
        <translation>Logarithmic curve: quick at first, gentle towards the end</translation>
    </message>
    <message>
        <source>Кривая тангенса: быстро в начале и в конце, плавно в середине</source>
        <translation>Tangent curve: quick at both ends, gentle in the middle</translation>
    </message>
    <message>
        <source>Обратная кривая: полностью нажатая педаль даёт ноль</source>
        <translation>Inverse curve: the fully pressed pedal gives zero</translation>
    </message>
    <message>
        <source>Без сглаживания: без задержки, но шум датчика доходит до выхода</source>
        <translation>No smoothing: no delay, but the sensor&apos;s noise reaches the output</translation>
    </message>
    <message>
        <source>Легкое сглаживание: меньше шума, небольшая задержка</source>
        <translation>Light smoothing: less noise, a little delay</translation>
    </message>
    <message>
        <source>Сильное сглаживание: меньше всего шума, но заметная задержка</source>
        <translation>Strong smoothing: the least noise, but a noticeable delay</translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Используют: %1</source>
        <translation>Used by: %1</translation>
    </message>
    <message>
        <source>Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.</source>
        <translation>No input: the program closes in %1 s. Any key, mouse or pedal movement keeps it open.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Заводские настройки</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Калибровать</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.</source>
        <translation>Return the pedals to their factory settings? The pedals' ranges, curves, smoothing and profiles will be replaced. You can undo this.</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сброс &amp;настроек</source>
        <translation>&amp;Factory reset</translation>
    </message>
    <message>
        <source>Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.</source>
        <translation>The change did not reach the pedals: they reconnected. The window shows what the pedals hold.</translation>
    </message>
    <message>
        <source>Нет дисплея: окно не может открыться; командную строку описывает --help.</source>
        <translation>No display: the window cannot open; see --help for the command line.</translation>
    </message>
    <message>
        <source>Строка %1 не имеет вида «имя = значение»: %2</source>
        <translation>Line %1 is not of the form “name = value”: %2</translation>
    </message>
    <message>
        <source>Строка %1: неизвестное поле %2</source>
        <translation>Line %1: unknown field %2</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 уже задано в строке %3</source>
        <translation>Line %1: the field %2 was already given on line %3</translation>
    </message>
    <message>
        <source>Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535</source>
        <translation>Line %1: the value %2 of %3 is not a whole number from 0 to 65535</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 требует значений: %3, а задано: %4</source>
        <translation>Line %1: the field %2 takes %3 values, not %4</translation>
    </message>
    <message>
        <source>Нет поля %1</source>
        <translation>The field %1 is missing</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1</source>
        <translation>The file holds values the pedals do not accept:
%1</translation>
    </message>
    <message>
        <source>нижняя точка %1 → %2</source>
        <translation>low pin %1 → %2</translation>
    </message>
    <message>
        <source>верхняя точка %1 → %2</source>
        <translation>high pin %1 → %2</translation>
    </message>
    <message>
        <source>сглаживание %1 → %2</source>
        <translation>smoothing %1 → %2</translation>
    </message>
    <message>
        <source>профиль %1 → %2</source>
        <translation>profile %1 → %2</translation>
    </message>
    <message>
        <source>педаль включается</source>
        <translation>pedal turned on</translation>
    </message>
    <message>
        <source>педаль выключается</source>
        <translation>pedal turned off</translation>
    </message>
    <message>
        <source>%1: без изменений</source>
        <translation>%1: unchanged</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Кривая %1: изменены точки %2</source>
        <translation>Curve %1: points %2 change</translation>
    </message>
    <message>
        <source>Файл конфигурации</source>
        <translation>Configuration file</translation>
    </message>
    <message>
        <source>Педали уже хранят настройки из файла %1</source>
        <translation>The pedals already hold the settings of %1</translation>
    </message>
    <message>
        <source>Отправить файл в педали?</source>
        <translation>Send the file to the pedals?</translation>
    </message>
    <message>
        <source>Файл %1 изменит настройки педалей:
%2
Отправить его в педали?</source>
        <translation>The file %1 changes the pedals&apos; settings:
%2
Send it to the pedals?</translation>
    </message>
    <message>
        <source>%1 (не подключены)</source>
        <translation>%1 (not connected)</translation>
    </message>
    <message>
        <source>Какой комплект педалей настраивать</source>
        <translation>Which pedal set to tune</translation>
    </message>
    <message>
        <source>Комплект педалей</source>
        <translation>Pedal set</translation>
    </message>
    <message>
        <source>Педали: %1</source>
        <translation>Pedals: %1</translation>
    </message>
    <message>
        <source>Ход педалей</source>
        <translation>Pedal trace</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Показывать сырые значения датчиков</source>
        <translation>Show the raw sensor values</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Шум датчиков в покое</source>
        <translation>Sensor noise at rest</translation>
    </message>
    <message>
        <source>Применить рекомендацию</source>
        <translation>Use suggested</translation>
    </message>
    <message>
        <source>Не трогайте педаль две секунды, чтобы измерить шум датчика</source>
        <translation>Leave the pedal alone for two seconds to measure its sensor&apos;s noise</translation>
    </message>
    <message>
        <source>Размах шума: %1 (%2% хода); рекомендуется: %3</source>
        <translation>Noise peak to peak: %1 (%2% of the travel); suggested: %3</translation>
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
        <translation>&amp;Clutch pedal</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл</source>
        <translation>Save the configuration to a file</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию из файла</source>
        <translation>Load a configuration from a file</translation>
    </message>
    <message>
        <source>Линейная кривая</source>
        <translation>Linear curve</translation>
    </message>
    <message>
        <source>S-образная кривая</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая</source>
        <translation>Exponential curve</translation>
    </message>
    <message>
        <source>Логарифмическая кривая</source>
        <translation>Logarithmic curve</translation>
    </message>
    <message>
        <source>Кривая тангенса</source>
        <translation>Tangent curve</translation>
    </message>
    <message>
        <source>Обратная кривая</source>
        <translation>Inverse curve</translation>
    </message>
    <message>
        <source>%1: без сглаживания</source>
        <translation>%1: no smoothing</translation>
    </message>
    <message>
        <source>%1: легкое сглаживание</source>
        <translation>%1: light smoothing</translation>
    </message>
    <message>
        <source>%1: сильное сглаживание</source>
        <translation>%1: strong smoothing</translation>
    </message>
    <message>
        <source>Калибровать акселератор</source>
        <translation>Calibrate throttle</translation>
    </message>
    <message>
        <source>Калибровать тормоз</source>
        <translation>Calibrate brake</translation>
    </message>
    <message>
        <source>Калибровать сцепление</source>
        <translation>Calibrate clutch</translation>
    </message>
    <message>
        <source>Редактируемая кривая</source>
        <translation>Curve to edit</translation>
    </message>
    <message>
        <source>Кривая акселератора</source>
        <translation>Throttle curve</translation>
    </message>
    <message>
        <source>Кривая тормоза</source>
        <translation>Brake curve</translation>
    </message>
    <message>
        <source>Кривая сцепления</source>
        <translation>Clutch curve</translation>
    </message>
    <message>
        <source>Точки кривой</source>
        <translation>Curve points</translation>
    </message>
    <message>
        <source>Копировать команды</source>
        <translation>Copy the commands</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка: %1</source>
        <translation>Calibration: %1</translation>
    </message>
    <message>
        <source>%1: отпустите педаль, нажмите её до упора и снова отпустите</source>
        <translation>%1: release the pedal, press it all the way down and release it again</translation>
    </message>
    <message>
        <source>Осталось %1 с</source>
        <translation>%1 s left</translation>
    </message>
    <message>
        <source>Наименьшее значение датчика: %1</source>
        <translation>Lowest sensor value: %1</translation>
    </message>
    <message>
        <source>Наибольшее значение датчика: %1</source>
        <translation>Highest sensor value: %1</translation>
    </message>
    <message>
        <source>Новые пределы: от %1 до %2</source>
        <translation>New range: from %1 to %2</translation>
    </message>
    <message>
        <source>Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.</source>
        <translation>The pedal did not move: its travel is less than %1% of the sensor range. Calibrate again.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1: ход записан. Примените новые пределы или повторите калибровку.</source>
        <translation>%1: travel captured. Apply the new range or repeat the calibration.</translation>
    </message>
    <message>
        <source>%1: ход не записан</source>
        <translation>%1: no travel captured</translation>
    </message>
    <message>
        <source>Оставшееся время</source>
        <translation>Time left</translation>
    </message>
</context>
</TS>
