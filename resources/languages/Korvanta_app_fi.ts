<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="ru_RU">
<context>
    <name>AxisCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя точка</source>
        <translation>Alaraja</translation>
    </message>
    <message>
        <source>Верхняя точка</source>
        <translation>Yläraja</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Lähtö</translation>
    </message>
    <message>
        <source>Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, ↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.</source>
        <translation>Vedä ala- tai ylärajaa hiirellä. Näppäimet: %1 ja %2 vaihtavat rajaa, ↑ ja ↓ siirtävät rajaa yhden askeleen, %3 ja %4 yhden prosentin, %5 ja %6 asteikon alkuun ja loppuun.</translation>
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
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.</source>
        <translation>Vedä käyrän pistettä hiirellä. Näppäimet: ← ja → valitsevat pisteen, ↑ ja ↓ siirtävät sitä yhden askeleen, %1 ja %2 yhden prosentin, %3 ja %4 nollaan ja huipulle.</translation>
    </message>
</context>
<context>
    <name>MainThread</name>
    <message>
        <source>Утилита настройки педалей KORVANTA°</source>
        <translation>KORVANTA° kalibrointityökalu</translation>
    </message>
    <message>
        <source>Калибровка</source>
        <translation>Kalibrointi</translation>
    </message>
    <message>
        <source>Педаль сцепления</source>
        <translation>Kytkinpoljin</translation>
    </message>
    <message>
        <source>Без сглаживания</source>
        <translation>Filtteri 0</translation>
    </message>
    <message>
        <source>Легкое сглажив</source>
        <translation>Filtteri 1</translation>
    </message>
    <message>
        <source>Сильное сглажив</source>
        <translation>Filtteri 2</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>Tallenna &amp;asetukset</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>&amp;Lataa asetukset</translation>
    </message>
    <message>
        <source>Профилирование</source>
        <translation>Profilointi</translation>
    </message>
    <message>
        <source>Пресеты:</source>
        <translation>Esiasetukset:</translation>
    </message>
    <message>
        <source>Профиль 1</source>
        <translation>Profiili 1</translation>
    </message>
    <message>
        <source>Профиль 2</source>
        <translation>Profiili 2</translation>
    </message>
    <message>
        <source>Профиль 3</source>
        <translation>Profiili 3</translation>
    </message>
    <message>
        <source>Профиль оси газа</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Профиль оси тормоза</source>
        <translation>Jarru</translation>
    </message>
    <message>
        <source>Профиль оси сцепления</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Текущий профиль</source>
        <translation>Muokattava profiili</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Датчик</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Акселератор</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Тормоз</source>
        <translation>Jarru</translation>
    </message>
    <message>
        <source>Open Config File</source>
        <translation>Lataa asetukset tiedostosta</translation>
    </message>
    <message>
        <source>Korvanta Config Files (*.kcf);;All Files (*)</source>
        <translation>Korvanta asetukset (*.kcf);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Tiedostoa ei voitu avata</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Tallenna tiedosto</translation>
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
        <translation> (simuloitu poljinsarja)</translation>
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
        <translation>Tämä ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2</source>
        <translation>Asetustiedoston koko on tasan %1 tavua; tämän tiedoston koko on %2 tavua</translation>
    </message>
    <message>
        <source>Это не файл конфигурации педалей: у него неверные заголовки блоков</source>
        <translation>Tämä ei ole polkimien asetustiedosto: sen lohkojen otsakkeet ovat väärät</translation>
    </message>
    <message>
        <source>Файл конфигурации не загружен</source>
        <translation>Asetustiedostoa ei ladattu</translation>
    </message>
    <message>
        <source>Значения вне допустимых пределов</source>
        <translation>Arvoja sallittujen rajojen ulkopuolella</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1
Всё равно отправить файл в педали?</source>
        <translation>Tiedostossa on arvoja, joita polkimet eivät hyväksy:
%1
Lähetetäänkö tiedosto polkimille silti?</translation>
    </message>
    <message>
        <source>%1: %2 (не более %3)</source>
        <translation>%1: %2 (enintään %3)</translation>
    </message>
    <message>
        <source>%1, нижняя точка</source>
        <translation>%1, alaraja</translation>
    </message>
    <message>
        <source>%1, верхняя точка</source>
        <translation>%1, yläraja</translation>
    </message>
    <message>
        <source>%1, профиль</source>
        <translation>%1, profiili</translation>
    </message>
    <message>
        <source>%1, сглаживание</source>
        <translation>%1, tasoitus</translation>
    </message>
    <message>
        <source>Кривая %1, точка %2</source>
        <translation>Käyrä %1, piste %2</translation>
    </message>
    <message>
        <source>Педали не подключены</source>
        <translation>Polkimia ei ole kytketty</translation>
    </message>
    <message>
        <source>Не удалось прочитать конфигурацию педалей: переподключите их</source>
        <translation>Polkimien asetuksia ei voitu lukea: kytke polkimet uudelleen</translation>
    </message>
    <message>
        <source>Педали не подтвердили изменение</source>
        <translation>Polkimet eivät vahvistaneet muutosta</translation>
    </message>
    <message>
        <source>Педали не найдены.
Подключите педали KORVANTA° к порту USB.</source>
        <translation>Polkimia ei löytynyt.
Kytke KORVANTA°-polkimet USB-porttiin.</translation>
    </message>
    <message>
        <source>Педали найдены, но открыть их не удалось.
Возможно, их занимает другая программа: закройте её.</source>
        <translation>Polkimet löytyivät, mutta niitä ei voitu avata.
Jokin toinen ohjelma saattaa käyttää niitä: sulje se.</translation>
    </message>
    <message>
        <source>Педали найдены (%1), но открыть их нет прав.
Доступ даёт правило udev, которое ставит пакет:
%2
При сборке из исходного кода установите правило туда и примените его:</source>
        <translation>Polkimet löytyivät (%1), mutta sinulla ei ole oikeutta avata niitä.
Paketin asentama udev-sääntö antaa käyttöoikeuden:
%2
Jos käänsit ohjelman itse lähdekoodista, asenna sääntö sinne ja ota se käyttöön:</translation>
    </message>
    <message>
        <source>Линейная кривая: выход растёт равномерно</source>
        <translation>Lineaarinen käyrä: lähtö kasvaa tasaisesti</translation>
    </message>
    <message>
        <source>S-образная кривая: плавно в начале и в конце, быстро в середине</source>
        <translation>S-käyrä: loiva molemmista päistä, jyrkkä keskeltä</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая: сначала медленно, к концу быстро</source>
        <translation>Eksponentiaalinen käyrä: alussa hidas, lopussa nopea</translation>
    </message>
    <message>
        <source>Логарифмическая кривая: сначала быстро, к концу плавно</source>
        <translation>Logaritminen käyrä: alussa nopea, lopussa loiva</translation>
    </message>
    <message>
        <source>Кривая тангенса: быстро в начале и в конце, плавно в середине</source>
        <translation>Tangenttikäyrä: jyrkkä molemmista päistä, loiva keskeltä</translation>
    </message>
    <message>
        <source>Обратная кривая: полностью нажатая педаль даёт ноль</source>
        <translation>Käänteinen käyrä: pohjaan painettu poljin antaa nollan</translation>
    </message>
    <message>
        <source>Без сглаживания: без задержки, но шум датчика доходит до выхода</source>
        <translation>Ei tasoitusta: ei viivettä, mutta anturin kohina näkyy lähdössä</translation>
    </message>
    <message>
        <source>Легкое сглаживание: меньше шума, небольшая задержка</source>
        <translation>Kevyt tasoitus: vähemmän kohinaa, hieman viivettä</translation>
    </message>
    <message>
        <source>Сильное сглаживание: меньше всего шума, но заметная задержка</source>
        <translation>Vahva tasoitus: vähiten kohinaa, mutta huomattava viive</translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Используют: %1</source>
        <translation>Käyttää: %1</translation>
    </message>
    <message>
        <source>Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.</source>
        <translation>Ei toimintaa: ohjelma sulkeutuu %1 s kuluttua. Näppäin, hiiren tai polkimen liike pitää sen auki.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Заводские настройки</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Калибровать</source>
        <translation>Kalibroi</translation>
    </message>
    <message>
        <source>Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.</source>
        <translation>Palautetaanko polkimien tehdasasetukset? Polkimien alueet, käyrät, pehmennys ja profiilit korvataan. Toiminnon voi kumota.</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Сброс &amp;настроек</source>
        <translation>&amp;Tehdasasetukset</translation>
    </message>
    <message>
        <source>Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.</source>
        <translation>Muutos ei päätynyt polkimiin: ne kytkeytyivät uudelleen. Ikkuna näyttää polkimiin tallennetut asetukset.</translation>
    </message>
    <message>
        <source>Нет дисплея: окно не может открыться; командную строку описывает --help.</source>
        <translation>Ei näyttöä: ikkuna ei voi avautua; komentorivin kuvaa --help.</translation>
    </message>
    <message>
        <source>Строка %1 не имеет вида «имя = значение»: %2</source>
        <translation>Rivi %1 ei ole muotoa ”nimi = arvo”: %2</translation>
    </message>
    <message>
        <source>Строка %1: неизвестное поле %2</source>
        <translation>Rivi %1: tuntematon kenttä %2</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 уже задано в строке %3</source>
        <translation>Rivi %1: kenttä %2 on jo annettu rivillä %3</translation>
    </message>
    <message>
        <source>Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535</source>
        <translation>Rivi %1: kentän %3 arvo %2 ei ole kokonaisluku väliltä 0–65535</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 требует значений: %3, а задано: %4</source>
        <translation>Rivi %1: kenttä %2 ottaa %3 arvoa, ei %4</translation>
    </message>
    <message>
        <source>Нет поля %1</source>
        <translation>Kenttä %1 puuttuu</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1</source>
        <translation>Tiedostossa on arvoja, joita polkimet eivät hyväksy:
%1</translation>
    </message>
    <message>
        <source>нижняя точка %1 → %2</source>
        <translation>alaraja %1 → %2</translation>
    </message>
    <message>
        <source>верхняя точка %1 → %2</source>
        <translation>yläraja %1 → %2</translation>
    </message>
    <message>
        <source>сглаживание %1 → %2</source>
        <translation>tasoitus %1 → %2</translation>
    </message>
    <message>
        <source>профиль %1 → %2</source>
        <translation>profiili %1 → %2</translation>
    </message>
    <message>
        <source>педаль включается</source>
        <translation>poljin otetaan käyttöön</translation>
    </message>
    <message>
        <source>педаль выключается</source>
        <translation>poljin poistetaan käytöstä</translation>
    </message>
    <message>
        <source>%1: без изменений</source>
        <translation>%1: ei muutoksia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Кривая %1: изменены точки %2</source>
        <translation>Käyrä %1: pisteet %2 muuttuvat</translation>
    </message>
    <message>
        <source>Файл конфигурации</source>
        <translation>Asetustiedosto</translation>
    </message>
    <message>
        <source>Педали уже хранят настройки из файла %1</source>
        <translation>Polkimissa on jo tiedoston %1 asetukset</translation>
    </message>
    <message>
        <source>Отправить файл в педали?</source>
        <translation>Lähetetäänkö tiedosto polkimille?</translation>
    </message>
    <message>
        <source>Файл %1 изменит настройки педалей:
%2
Отправить его в педали?</source>
        <translation>Tiedosto %1 muuttaa polkimien asetuksia:
%2
Lähetetäänkö se polkimille?</translation>
    </message>
    <message>
        <source>%1 (не подключены)</source>
        <translation>%1 (ei kytketty)</translation>
    </message>
    <message>
        <source>Какой комплект педалей настраивать</source>
        <translation>Mitä poljinsarjaa säädetään</translation>
    </message>
    <message>
        <source>Комплект педалей</source>
        <translation>Poljinsarja</translation>
    </message>
    <message>
        <source>Педали: %1</source>
        <translation>Polkimet: %1</translation>
    </message>
    <message>
        <source>Ход педалей</source>
        <translation>Polkimien liike</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Показывать сырые значения датчиков</source>
        <translation>Näytä anturien raaka-arvot</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Шум датчиков в покое</source>
        <translation>Anturien kohina levossa</translation>
    </message>
    <message>
        <source>Применить рекомендацию</source>
        <translation>Käytä suositusta</translation>
    </message>
    <message>
        <source>Не трогайте педаль две секунды, чтобы измерить шум датчика</source>
        <translation>Älä koske polkimeen kahteen sekuntiin, niin sen anturin kohina mitataan</translation>
    </message>
    <message>
        <source>Размах шума: %1 (%2% хода); рекомендуется: %3</source>
        <translation>Kohina huipusta huippuun: %1 (%2% liikealueesta); suositus: %3</translation>
    </message>
    <message>
        <source>без сглаживания</source>
        <translation>Filtteri 0</translation>
    </message>
    <message>
        <source>легкое сглаживание</source>
        <translation>Filtteri 1</translation>
    </message>
    <message>
        <source>сильное сглаживание</source>
        <translation>Filtteri 2</translation>
    </message>
    <message>
        <source>&amp;Педаль сцепления</source>
        <translation>&amp;Kytkinpoljin</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл</source>
        <translation>Tallenna asetukset tiedostoon</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию из файла</source>
        <translation>Lataa asetukset tiedostosta</translation>
    </message>
    <message>
        <source>Линейная кривая</source>
        <translation>Lineaarinen käyrä</translation>
    </message>
    <message>
        <source>S-образная кривая</source>
        <translation>S-käyrä</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая</source>
        <translation>Eksponentiaalinen käyrä</translation>
    </message>
    <message>
        <source>Логарифмическая кривая</source>
        <translation>Logaritminen käyrä</translation>
    </message>
    <message>
        <source>Кривая тангенса</source>
        <translation>Tangenttikäyrä</translation>
    </message>
    <message>
        <source>Обратная кривая</source>
        <translation>Käänteinen käyrä</translation>
    </message>
    <message>
        <source>%1: без сглаживания</source>
        <translation>%1: ei tasoitusta</translation>
    </message>
    <message>
        <source>%1: легкое сглаживание</source>
        <translation>%1: kevyt tasoitus</translation>
    </message>
    <message>
        <source>%1: сильное сглаживание</source>
        <translation>%1: vahva tasoitus</translation>
    </message>
    <message>
        <source>Калибровать акселератор</source>
        <translation>Kalibroi kaasu</translation>
    </message>
    <message>
        <source>Калибровать тормоз</source>
        <translation>Kalibroi jarru</translation>
    </message>
    <message>
        <source>Калибровать сцепление</source>
        <translation>Kalibroi kytkin</translation>
    </message>
    <message>
        <source>Редактируемая кривая</source>
        <translation>Muokattava käyrä</translation>
    </message>
    <message>
        <source>Кривая акселератора</source>
        <translation>Kaasun käyrä</translation>
    </message>
    <message>
        <source>Кривая тормоза</source>
        <translation>Jarrun käyrä</translation>
    </message>
    <message>
        <source>Кривая сцепления</source>
        <translation>Kytkimen käyrä</translation>
    </message>
    <message>
        <source>Точки кривой</source>
        <translation>Käyrän pisteet</translation>
    </message>
    <message>
        <source>Копировать команды</source>
        <translation>Kopioi komennot</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка: %1</source>
        <translation>Kalibrointi: %1</translation>
    </message>
    <message>
        <source>%1: отпустите педаль, нажмите её до упора и снова отпустите</source>
        <translation>%1: vapauta poljin, paina se pohjaan ja vapauta se uudelleen</translation>
    </message>
    <message>
        <source>Осталось %1 с</source>
        <translation>%1 s jäljellä</translation>
    </message>
    <message>
        <source>Наименьшее значение датчика: %1</source>
        <translation>Anturin pienin arvo: %1</translation>
    </message>
    <message>
        <source>Наибольшее значение датчика: %1</source>
        <translation>Anturin suurin arvo: %1</translation>
    </message>
    <message>
        <source>Новые пределы: от %1 до %2</source>
        <translation>Uusi alue: %1–%2</translation>
    </message>
    <message>
        <source>Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.</source>
        <translation>Poljin ei liikkunut: sen liike on alle %1% anturin alueesta. Kalibroi uudelleen.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>%1: ход записан. Примените новые пределы или повторите калибровку.</source>
        <translation>%1: liike tallennettu. Ota uusi alue käyttöön tai toista kalibrointi.</translation>
    </message>
    <message>
        <source>%1: ход не записан</source>
        <translation>%1: liikettä ei tallennettu</translation>
    </message>
    <message>
        <source>Оставшееся время</source>
        <translation>Aikaa jäljellä</translation>
    </message>
</context>
</TS>
