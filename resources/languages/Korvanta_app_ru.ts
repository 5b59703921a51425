<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>AxisCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, ↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainThread</name>
    <message>
        <source>Утилита настройки педалей KORVANTA°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Педаль сцепления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без сглаживания</source>
        <translation>Без
сглаживания</translation>
    </message>
    <message>
        <source>Легкое сглажив</source>
        <translation>Легкое
сглаживание</translation>
    </message>
    <message>
        <source>Сильное сглажив</source>
        <translation>Сильное
сглаживание</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>&amp;Сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>&amp;Загрузить конфигурацию</translation>
    </message>
    <message>
        <source>Профилирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пресеты:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль оси газа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль оси тормоза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль оси сцепления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Акселератор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тормоз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Config File</source>
        <translation>Открыть конфигурационный файл</translation>
    </message>
    <message>
        <source>Korvanta Config Files (*.kcf);;All Files (*)</source>
        <translation>Конфигурационные файлы Korvanta (*.kcf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Ошибка при открытии файла</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Сохранение конфигурации в файл</translation>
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
        <translation> (имитация педального блока)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не файл конфигурации педалей: у него неверные заголовки блоков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл конфигурации не загружен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения вне допустимых пределов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1
Всё равно отправить файл в педали?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (не более %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, нижняя точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, верхняя точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, сглаживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая %1, точка %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Педали не подключены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать конфигурацию педалей: переподключите их</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Педали не подтвердили изменение</source>
    </message>
    <message>
        <source>Педали не найдены.
Подключите педали KORVANTA° к порту USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Педали найдены, но открыть их не удалось.
Возможно, их занимает другая программа: закройте её.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Педали найдены (%1), но открыть их нет прав.
Доступ даёт правило udev, которое ставит пакет:
%2
При сборке из исходного кода установите правило туда и примените его:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линейная кривая: выход растёт равномерно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-образная кривая: плавно в начале и в конце, быстро в середине</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспоненциальная кривая: сначала медленно, к концу быстро</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логарифмическая кривая: сначала быстро, к концу плавно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая тангенса: быстро в начале и в конце, плавно в середине</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обратная кривая: полностью нажатая педаль даёт ноль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без сглаживания: без задержки, но шум датчика доходит до выхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Легкое сглаживание: меньше шума, небольшая задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сильное сглаживание: меньше всего шума, но заметная задержка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Используют: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводские настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс &amp;настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.</source>
    </message>
    <message>
        <source>Нет дисплея: окно не может открыться; командную строку описывает --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1 не имеет вида «имя = значение»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: неизвестное поле %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: поле %2 уже задано в строке %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: поле %2 требует значений: %3, а задано: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет поля %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нижняя точка %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верхняя точка %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сглаживание %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>профиль %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>педаль включается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>педаль выключается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: без изменений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая %1: изменены точки %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл конфигурации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Педали уже хранят настройки из файла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправить файл в педали?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 изменит настройки педалей:
%2
Отправить его в педали?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (не подключены)</source>
    </message>
    <message>
        <source>Какой комплект педалей настраивать</source>
    </message>
    <message>
        <source>Комплект педалей</source>
    </message>
    <message>
        <source>Педали: %1</source>
    </message>
    <message>
        <source>Ход педалей</source>
    </message>
    <message>
        <source>%1 с</source>
    </message>
    <message>
        <source>Показывать сырые значения датчиков</source>
    </message>
    <message>
        <source>Пауза</source>
    </message>
    <message>
        <source>Продолжить</source>
    </message>
    <message>
        <source>Шум датчиков в покое</source>
    </message>
    <message>
        <source>Применить рекомендацию</source>
    </message>
    <message>
        <source>Не трогайте педаль две секунды, чтобы измерить шум датчика</source>
    </message>
    <message>
        <source>Размах шума: %1 (%2% хода); рекомендуется: %3</source>
    </message>
    <message>
        <source>без сглаживания</source>
    </message>
    <message>
        <source>легкое сглаживание</source>
    </message>
    <message>
        <source>сильное сглаживание</source>
    </message>
    <message>
        <source>&amp;Педаль сцепления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить конфигурацию из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линейная кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-образная кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспоненциальная кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логарифмическая кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая тангенса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обратная кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: без сглаживания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: легкое сглаживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: сильное сглаживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровать акселератор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровать тормоз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровать сцепление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактируемая кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая акселератора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая тормоза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая сцепления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точки кривой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать команды</source>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: отпустите педаль, нажмите её до упора и снова отпустите</source>
    </message>
    <message>
        <source>Осталось %1 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименьшее значение датчика: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее значение датчика: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые пределы: от %1 до %2</source>
    </message>
    <message>
        <source>Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.</source>
    </message>
    <message>
        <source>Остановить</source>
    </message>
    <message>
        <source>Повторить</source>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ход записан. Примените новые пределы или повторите калибровку.</source>
    </message>
    <message>
        <source>%1: ход не записан</source>
    </message>
    <message>
        <source>Оставшееся время</source>
    </message>
</context>
</TS>
