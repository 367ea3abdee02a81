<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>frmSplash</name>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Effemeridi di Tavrel e dei suoi satelliti</source>
        <translation>Ephemerides of Jupiter and its satellites</translation>
    </message>
</context>
</TS>
