<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>CabeceraDocs</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>EsperaOError</name>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Não deu certo. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>NombreDeLugar</name>
    <message>
        <source>%1’s NAS space</source>
        <extracomment>%1 is the person whose NAS space it is.</extracomment>
        <translation>Espaço do NAS de %1</translation>
    </message>
    <message>
        <source>Your NAS Space</source>
        <translation>Seu espaço do NAS</translation>
    </message>
</context>
</TS>
