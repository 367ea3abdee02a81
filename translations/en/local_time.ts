<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>OraLocale</name>
    <message>
        <source>Ora locale</source>
        <translation>Local time</translation>
    </message>
    <message>
        <source>Ora civile del fuso orario dell&apos;osservatore, ora legale compresa</source>
        <translation>Civil time in the observer&apos;s time zone, daylight saving included</translation>
    </message>
    <message>
        <source>Fuso orario</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Il fuso orario dell&apos;&quot;Ora locale&quot; (un nome IANA, come Europe/Rome)</source>
        <translation>The time zone of &quot;Local time&quot; (an IANA name, such as America/New_York)</translation>
    </message>
    <message>
        <source>Fuso orario del computer</source>
        <translation>The computer&apos;s time zone</translation>
    </message>
    <message>
        <source>Il fuso orario &quot;%1&quot; non esiste: resta quello di prima.</source>
        <translation>There is no time zone &quot;%1&quot;: the previous one is kept.</translation>
    </message>
    <message>
        <source>Ora locale (%1)</source>
        <translation>Local time (%1)</translation>
    </message>
</context>
</TS>
