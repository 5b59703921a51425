<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru_RU">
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
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>Konfiguration laden</translation>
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
        <translation>Profill 2</translation>
    </message>
    <message>
        <source>Профиль 3</source>
        <translation>Profill 3</translation>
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
        <translation>Korvanta-Konfigurationsdateien (*.kcf);;All Files (*)</translation>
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
</context>
</TS>
