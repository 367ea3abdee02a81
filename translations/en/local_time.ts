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
    <message>
        <source>UT, CET, CEST o local</source>
        <translation>UT, CET, CEST or local</translation>
    </message>
    <message>
        <source>un nome IANA, come America/New_York</source>
        <translation>an IANA name, such as America/New_York</translation>
    </message>
    <message>
        <source>--zone soltanto con --reference local</source>
        <translation>--zone only with --reference local</translation>
    </message>
    <message>
        <source>  --reference UT|CET|CEST|local  l&apos;ora dei tempi: UTC (di norma), ora
                      media o estiva dell&apos;Europa centrale (UT+1, UT+2)
                      o l&apos;ora locale di un fuso, ora legale compresa
  --zone NOME         il fuso dell&apos;ora locale, un nome IANA come
                      America/New_York (di norma quello del computer)
</source>
        <translation>  --reference UT|CET|CEST|local  the clock of the times: UTC (the default),
                      Central European mean or summer time (UT+1, UT+2)
                      or the local time of a zone, daylight saving included
  --zone NAME         the local time&apos;s zone, an IANA name such as
                      America/New_York (the computer&apos;s unless given)
</translation>
    </message>
    <message>
        <source>fuso orario sconosciuto per --zone: %1</source>
        <translation>unknown time zone for --zone: %1</translation>
    </message>
</context>
</TS>
