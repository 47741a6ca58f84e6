<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>TextoDeError</name>
    <message>
        <source>You can&apos;t change this: it belongs to someone else or to the household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s no longer there: someone moved or deleted it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something with that name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That folder is on another NAS drive and can’t be moved there. Copy it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It doesn’t fit on the NAS: it’s out of space or your account reached its limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name won&apos;t work: no slashes, and it can&apos;t start with a dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextoDeErrorDeCasa</name>
    <message>
        <source>Can&apos;t reach the NAS. Try again in a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docs needs someone to manage it: first make someone else an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone already uses that email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That email isn&apos;t valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It overlaps a household folder that&apos;s already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s part of someone&apos;s space: it can&apos;t be added to the household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NAS doesn&apos;t recognize that username and password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That user has no personal folder on the NAS. Turn on user home folders on the NAS and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That folder already belongs to someone else in Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NAS has two folders that could be yours. Ask whoever manages the NAS to keep just one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That folder belongs to the NAS system and can&apos;t be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the NAS. Check that file sharing (SMB) is turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many attempts. Wait a few minutes and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s no longer there: someone moved or deleted it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t change this: it belongs to someone else or to the household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
