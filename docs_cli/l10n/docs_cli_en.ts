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
</TS>
