<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>AxisCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя точка</source>
        <translation>Point bas</translation>
    </message>
    <message>
        <source>Верхняя точка</source>
        <translation>Point haut</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, ↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.</source>
        <translation>Faites glisser le point bas ou le point haut avec la souris. Touches : %1 et %2 passent d&apos;un point à l&apos;autre, ↑ et ↓ déplacent le point d&apos;une unité, %3 et %4 de 1 %, %5 et %6 au début et à la fin de l&apos;échelle.</translation>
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
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.</source>
        <translation>Faites glisser un point de la courbe avec la souris. Touches : ← et → choisissent un point, ↑ et ↓ le déplacent d&apos;une unité, %1 et %2 de 1 %, %3 et %4 à zéro et tout en haut.</translation>
    </message>
</context>
<context>
    <name>MainThread</name>
    <message>
        <source>Утилита настройки педалей KORVANTA°</source>
        <translation>Utilitaire de réglage de la pédale KORVANTA°</translation>
    </message>
    <message>
        <source>Калибровка</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Педаль сцепления</source>
        <translation>Pédale d&apos;embrayage</translation>
    </message>
    <message>
        <source>Без сглаживания</source>
        <translation>Filtre 0</translation>
    </message>
    <message>
        <source>Легкое сглажив</source>
        <translation>Filtre 1</translation>
    </message>
    <message>
        <source>Сильное сглажив</source>
        <translation>Filtre 2</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>&amp;Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>&amp;Charger la configuration</translation>
    </message>
    <message>
        <source>Профилирование</source>
        <translation>Profilage</translation>
    </message>
    <message>
        <source>Пресеты:</source>
        <translation>Préconfigurations:</translation>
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
        <translation>Accélérateur</translation>
    </message>
    <message>
        <source>Профиль оси тормоза</source>
        <translation>Frein</translation>
    </message>
    <message>
        <source>Профиль оси сцепления</source>
        <translation>Embrayage</translation>
    </message>
    <message>
        <source>Текущий профиль</source>
        <translation>Profil actuel</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Embrayage</translation>
    </message>
    <message>
        <source>Датчик</source>
        <translation>Détecteur</translation>
    </message>
    <message>
        <source>Акселератор</source>
        <translation>Accélérateur</translation>
    </message>
    <message>
        <source>Тормоз</source>
        <translation>Frein</translation>
    </message>
    <message>
        <source>Open Config File</source>
        <translation>Ouvrir le fichier de configuration</translation>
    </message>
    <message>
        <source>Korvanta Config Files (*.kcf);;All Files (*)</source>
        <translation>Fichiers de configuration Korvanta (*.kcf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Enregistrer le fichier de configuration</translation>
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
        <translation> (pédalier simulé)</translation>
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
        <translation>Ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2</source>
        <translation>Un fichier de configuration fait exactement %1 octets ; ce fichier en fait %2</translation>
    </message>
    <message>
        <source>Это не файл конфигурации педалей: у него неверные заголовки блоков</source>
        <translation>Ce n'est pas un fichier de configuration des pédales : ses en-têtes de bloc sont incorrects</translation>
    </message>
    <message>
        <source>Файл конфигурации не загружен</source>
        <translation>Fichier de configuration non chargé</translation>
    </message>
    <message>
        <source>Значения вне допустимых пределов</source>
        <translation>Valeurs hors limites</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1
Всё равно отправить файл в педали?</source>
        <translation>Le fichier contient des valeurs que les pédales n'acceptent pas :
%1
Envoyer quand même le fichier aux pédales ?</translation>
    </message>
    <message>
        <source>%1: %2 (не более %3)</source>
        <translation>%1 : %2 (au plus %3)</translation>
    </message>
    <message>
        <source>%1, нижняя точка</source>
        <translation>%1, point bas</translation>
    </message>
    <message>
        <source>%1, верхняя точка</source>
        <translation>%1, point haut</translation>
    </message>
    <message>
        <source>%1, профиль</source>
        <translation>%1, profil</translation>
    </message>
    <message>
        <source>%1, сглаживание</source>
        <translation>%1, lissage</translation>
    </message>
    <message>
        <source>Кривая %1, точка %2</source>
        <translation>Courbe %1, point %2</translation>
    </message>
    <message>
        <source>Педали не подключены</source>
        <translation>Les pédales ne sont pas connectées</translation>
    </message>
    <message>
        <source>Не удалось прочитать конфигурацию педалей: переподключите их</source>
        <translation>Impossible de lire la configuration des pédales : rebranchez-les</translation>
    </message>
    <message>
        <source>Педали не подтвердили изменение</source>
        <translation>Les pédales n'ont pas confirmé la modification</translation>
    </message>
    <message>
        <source>Педали не найдены.
Подключите педали KORVANTA° к порту USB.</source>
        <translation>Aucun pédalier trouvé.
Branchez le pédalier KORVANTA° sur un port USB.</translation>
    </message>
    <message>
        <source>Педали найдены, но открыть их не удалось.
Возможно, их занимает другая программа: закройте её.</source>
        <translation>Le pédalier a été trouvé mais n&apos;a pas pu être ouvert.
Un autre programme l&apos;utilise peut-être : fermez ce programme.</translation>
    </message>
    <message>
        <source>Педали найдены (%1), но открыть их нет прав.
Доступ даёт правило udev, которое ставит пакет:
%2
При сборке из исходного кода установите правило туда и примените его:</source>
        <translation>Le pédalier a été trouvé (%1) mais vous n&apos;avez pas le droit de l&apos;ouvrir.
La règle udev installée par le paquet donne l&apos;accès :
%2
Si vous avez compilé depuis les sources, installez la règle à cet endroit et appliquez-la :</translation>
    </message>
    <message>
        <source>Линейная кривая: выход растёт равномерно</source>
        <translation>Courbe linéaire : la sortie augmente régulièrement</translation>
    </message>
    <message>
        <source>S-образная кривая: плавно в начале и в конце, быстро в середине</source>
        <translation>Courbe en S : douce aux deux extrémités, rapide au milieu</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая: сначала медленно, к концу быстро</source>
        <translation>Courbe exponentielle : lente au début, rapide vers la fin</translation>
    </message>
    <message>
        <source>Логарифмическая кривая: сначала быстро, к концу плавно</source>
        <translation>Courbe logarithmique : rapide au début, douce vers la fin</translation>
    </message>
    <message>
        <source>Кривая тангенса: быстро в начале и в конце, плавно в середине</source>
        <translation>Courbe tangente : rapide aux deux extrémités, douce au milieu</translation>
    </message>
    <message>
        <source>Обратная кривая: полностью нажатая педаль даёт ноль</source>
        <translation>Courbe inversée : la pédale enfoncée à fond donne zéro</translation>
    </message>
    <message>
        <source>Без сглаживания: без задержки, но шум датчика доходит до выхода</source>
        <translation>Sans lissage : aucun retard, mais le bruit du capteur atteint la sortie</translation>
    </message>
    <message>
        <source>Легкое сглаживание: меньше шума, небольшая задержка</source>
        <translation>Lissage léger : moins de bruit, un peu de retard</translation>
    </message>
    <message>
        <source>Сильное сглаживание: меньше всего шума, но заметная задержка</source>
        <translation>Lissage fort : le moins de bruit, mais un retard sensible</translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Используют: %1</source>
        <translation>Utilisé par : %1</translation>
    </message>
    <message>
        <source>Нет действий: программа закроется через %1 с. Клавиша, мышь или педаль отменят закрытие.</source>
        <translation>Aucune action : le programme se ferme dans %1 s. Une touche, la souris ou une pédale le garde ouvert.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Заводские настройки</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>Калибровать</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и профили педалей будут заменены. Это действие можно отменить.</source>
        <translation>Rétablir les réglages d'usine des pédales ? Les plages, les courbes, le lissage et les profils des pédales seront remplacés. Cette action peut être annulée.</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Сброс &amp;настроек</source>
        <translation>&amp;Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Изменение не дошло до педалей: они переподключились. Окно показывает то, что хранят педали.</source>
        <translation>La modification n&apos;a pas atteint les pédales : elles se sont reconnectées. La fenêtre montre ce que contiennent les pédales.</translation>
    </message>
    <message>
        <source>Нет дисплея: окно не может открыться; командную строку описывает --help.</source>
        <translation>Pas d&apos;affichage : la fenêtre ne peut pas s&apos;ouvrir ; la ligne de commande est décrite par --help.</translation>
    </message>
    <message>
        <source>Строка %1 не имеет вида «имя = значение»: %2</source>
        <translation>La ligne %1 n&apos;a pas la forme « nom = valeur » : %2</translation>
    </message>
    <message>
        <source>Строка %1: неизвестное поле %2</source>
        <translation>Ligne %1 : champ inconnu %2</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 уже задано в строке %3</source>
        <translation>Ligne %1 : le champ %2 est déjà donné à la ligne %3</translation>
    </message>
    <message>
        <source>Строка %1: значение %2 поля %3 не является целым числом от 0 до 65535</source>
        <translation>Ligne %1 : la valeur %2 de %3 n&apos;est pas un nombre entier de 0 à 65535</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 требует значений: %3, а задано: %4</source>
        <translation>Ligne %1 : le champ %2 prend %3 valeurs, et non %4</translation>
    </message>
    <message>
        <source>Нет поля %1</source>
        <translation>Le champ %1 manque</translation>
    </message>
    <message>
        <source>В файле есть значения, которые педали не принимают:
%1</source>
        <translation>Le fichier contient des valeurs que les pédales n&apos;acceptent pas :
%1</translation>
    </message>
    <message>
        <source>нижняя точка %1 → %2</source>
        <translation>point bas %1 → %2</translation>
    </message>
    <message>
        <source>верхняя точка %1 → %2</source>
        <translation>point haut %1 → %2</translation>
    </message>
    <message>
        <source>сглаживание %1 → %2</source>
        <translation>lissage %1 → %2</translation>
    </message>
    <message>
        <source>профиль %1 → %2</source>
        <translation>profil %1 → %2</translation>
    </message>
    <message>
        <source>педаль включается</source>
        <translation>pédale activée</translation>
    </message>
    <message>
        <source>педаль выключается</source>
        <translation>pédale désactivée</translation>
    </message>
    <message>
        <source>%1: без изменений</source>
        <translation>%1 : inchangé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Кривая %1: изменены точки %2</source>
        <translation>Courbe %1 : les points %2 changent</translation>
    </message>
    <message>
        <source>Файл конфигурации</source>
        <translation>Fichier de configuration</translation>
    </message>
    <message>
        <source>Педали уже хранят настройки из файла %1</source>
        <translation>Les pédales ont déjà les réglages de %1</translation>
    </message>
    <message>
        <source>Отправить файл в педали?</source>
        <translation>Envoyer le fichier aux pédales ?</translation>
    </message>
    <message>
        <source>Файл %1 изменит настройки педалей:
%2
Отправить его в педали?</source>
        <translation>Le fichier %1 modifie les réglages des pédales :
%2
L&apos;envoyer aux pédales ?</translation>
    </message>
    <message>
        <source>%1 (не подключены)</source>
        <translation>%1 (non connectées)</translation>
    </message>
    <message>
        <source>Какой комплект педалей настраивать</source>
        <translation>Le jeu de pédales à régler</translation>
    </message>
    <message>
        <source>Комплект педалей</source>
        <translation>Jeu de pédales</translation>
    </message>
    <message>
        <source>Педали: %1</source>
        <translation>Pédales : %1</translation>
    </message>
    <message>
        <source>Ход педалей</source>
        <translation>Tracé des pédales</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Показывать сырые значения датчиков</source>
        <translation>Afficher les valeurs brutes des capteurs</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Шум датчиков в покое</source>
        <translation>Bruit des capteurs au repos</translation>
    </message>
    <message>
        <source>Применить рекомендацию</source>
        <translation>Appliquer la suggestion</translation>
    </message>
    <message>
        <source>Не трогайте педаль две секунды, чтобы измерить шум датчика</source>
        <translation>Ne touchez pas la pédale pendant deux secondes pour mesurer le bruit de son capteur</translation>
    </message>
    <message>
        <source>Размах шума: %1 (%2% хода); рекомендуется: %3</source>
        <translation>Bruit crête à crête : %1 (%2% de la course) ; conseillé : %3</translation>
    </message>
    <message>
        <source>без сглаживания</source>
        <translation>Filtre 0</translation>
    </message>
    <message>
        <source>легкое сглаживание</source>
        <translation>Filtre 1</translation>
    </message>
    <message>
        <source>сильное сглаживание</source>
        <translation>Filtre 2</translation>
    </message>
    <message>
        <source>&amp;Педаль сцепления</source>
        <translation>&amp;Pédale d&apos;embrayage</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию из файла</source>
        <translation>Charger une configuration depuis un fichier</translation>
    </message>
    <message>
        <source>Линейная кривая</source>
        <translation>Courbe linéaire</translation>
    </message>
    <message>
        <source>S-образная кривая</source>
        <translation>Courbe en S</translation>
    </message>
    <message>
        <source>Экспоненциальная кривая</source>
        <translation>Courbe exponentielle</translation>
    </message>
    <message>
        <source>Логарифмическая кривая</source>
        <translation>Courbe logarithmique</translation>
    </message>
    <message>
        <source>Кривая тангенса</source>
        <translation>Courbe tangente</translation>
    </message>
    <message>
        <source>Обратная кривая</source>
        <translation>Courbe inversée</translation>
    </message>
    <message>
        <source>%1: без сглаживания</source>
        <translation>%1 : sans lissage</translation>
    </message>
    <message>
        <source>%1: легкое сглаживание</source>
        <translation>%1 : lissage léger</translation>
    </message>
    <message>
        <source>%1: сильное сглаживание</source>
        <translation>%1 : lissage fort</translation>
    </message>
    <message>
        <source>Калибровать акселератор</source>
        <translation>Calibrer l&apos;accélérateur</translation>
    </message>
    <message>
        <source>Калибровать тормоз</source>
        <translation>Calibrer le frein</translation>
    </message>
    <message>
        <source>Калибровать сцепление</source>
        <translation>Calibrer l&apos;embrayage</translation>
    </message>
    <message>
        <source>Редактируемая кривая</source>
        <translation>Courbe à modifier</translation>
    </message>
    <message>
        <source>Кривая акселератора</source>
        <translation>Courbe de l&apos;accélérateur</translation>
    </message>
    <message>
        <source>Кривая тормоза</source>
        <translation>Courbe du frein</translation>
    </message>
    <message>
        <source>Кривая сцепления</source>
        <translation>Courbe de l&apos;embrayage</translation>
    </message>
    <message>
        <source>Точки кривой</source>
        <translation>Points de la courbe</translation>
    </message>
    <message>
        <source>Копировать команды</source>
        <translation>Copier les commandes</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка: %1</source>
        <translation>Calibrage : %1</translation>
    </message>
    <message>
        <source>%1: отпустите педаль, нажмите её до упора и снова отпустите</source>
        <translation>%1 : relâchez la pédale, enfoncez-la à fond, puis relâchez-la</translation>
    </message>
    <message>
        <source>Осталось %1 с</source>
        <translation>Encore %1 s</translation>
    </message>
    <message>
        <source>Наименьшее значение датчика: %1</source>
        <translation>Valeur minimale du capteur : %1</translation>
    </message>
    <message>
        <source>Наибольшее значение датчика: %1</source>
        <translation>Valeur maximale du capteur : %1</translation>
    </message>
    <message>
        <source>Новые пределы: от %1 до %2</source>
        <translation>Nouvelle plage : de %1 à %2</translation>
    </message>
    <message>
        <source>Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.</source>
        <translation>La pédale n&apos;a pas bougé : sa course est inférieure à %1% de la plage du capteur. Recommencez le calibrage.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: ход записан. Примените новые пределы или повторите калибровку.</source>
        <translation>%1 : course enregistrée. Appliquez la nouvelle plage ou recommencez le calibrage.</translation>
    </message>
    <message>
        <source>%1: ход не записан</source>
        <translation>%1 : aucune course enregistrée</translation>
    </message>
    <message>
        <source>Оставшееся время</source>
        <translation>Temps restant</translation>
    </message>
</context>
</TS>
