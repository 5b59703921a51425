<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>AxisCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveEditor</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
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
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>charger la configuration</translation>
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
        <translation>Fichiers de configuration Korvanta (*.kcf);;All Files (*)</translation>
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
</context>
</TS>
