<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KAppErrorPage</name>
    <message><source>Network connect failed, please refresh</source><translation>The network connection failed. Please reload.</translation></message>
    <message><source>reload</source><translation>Reload</translation></message>
</context>
<context>
    <name>KLoadingClientWidget</name>
    <message><source>loading app</source><translation>Loading the app</translation></message>
    <message><source>waiting</source><translation> please wait</translation></message>
</context>
<context>
    <name>KLoadingFailedClientWidget</name>
    <message><source>network error loading app %1 failed, try later</source><translation>%1 could not be started.</translation></message>
    <message><source>close app</source><translation>Close app</translation></message>
</context>
<context>
    <name>KTitlebarPrivate</name>
    <message><source>Declare</source><translation>Declaration</translation></message>
    <message><source>Create Lnk</source><translation>Create desktop shortcut</translation></message>
</context>
<context>
    <name>KWebLoadingPage</name>
    <message><source>loading...</source><translation>Loading…</translation></message>
</context>
<context>
    <name>KWebNetworkErrPage</name>
    <message><source>reload</source><translation>Reload</translation></message>
    <message><source>Ok</source><translation>OK</translation></message>
</context>
</TS>
