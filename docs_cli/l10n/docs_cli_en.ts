<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>OrdenBajar</name>
    <message numerus="yes">
        <source>Saved %1 (%n file(s))</source>
        <translation>
            <numerusform>Saved %1 (%n file)</numerusform>
            <numerusform>Saved %1 (%n files)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrdenesArchivos</name>
    <message numerus="yes">
        <source>%n item(s) deleted. Undo with: docs-cli undo %1</source>
        <translation>
            <numerusform>%n item deleted. Undo with: docs-cli undo %1</numerusform>
            <numerusform>%n items deleted. Undo with: docs-cli undo %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) deleted.</source>
        <translation>
            <numerusform>%n item deleted.</numerusform>
            <numerusform>%n items deleted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sincronia</name>
    <message numerus="yes">
        <source>%1/%n file(s)</source>
        <translation>
            <numerusform>%1/%n file</numerusform>
            <numerusform>%1/%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) sent</source>
        <translation>
            <numerusform>%n file sent</numerusform>
            <numerusform>%n files sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) created</source>
        <translation>
            <numerusform>%n folder created</numerusform>
            <numerusform>%n folders created</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n deleted</numerusform>
            <numerusform>%n deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already the same</source>
        <translation>
            <numerusform>%n already the same</numerusform>
            <numerusform>%n already the same</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not synced (%n):</source>
        <translation>
            <numerusform>Not synced (%n):</numerusform>
            <numerusform>Not synced (%n):</numerusform>
        </translation>
    </message>
</context>
</TS>
