<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KAppAboutClientWidget</name>
    <message><source>The log has been uploaded. If you have any functional issues, please contact our customer service for assistance.</source><translation>The logs have been saved in logs/reports of your home folder. If something does not work, please contact our customer service.</translation></message>
    <message><source>App Version:%1</source><translation>App Version: %1</translation></message>
    <message><source>declaration:</source><translation>Declaration:</translation></message>
    <message><source>other</source><translation>Other</translation></message>
    <message><source>confirm</source><translation>OK</translation></message>
    <message><source>The service is provided by the developer to Velto users, and the developer shall be fully responsible for the authenticity,</source><translation>The service is provided by the developer to Velto users, and the developer shall be fully responsible for the authenticity, </translation></message>
</context>
<context>
    <name>KAppDeclarationClientWidget</name>
    <message><source>Ok</source><translation>OK</translation></message>
</context>
</TS>
