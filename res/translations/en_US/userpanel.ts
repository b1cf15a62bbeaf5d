<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KUserInfoPanel</name>
    <message><source>server hang up please retry</source><translation>The server is busy</translation></message>
    <message><source>try refresh</source><translation>Retry</translation></message>
</context>
<context>
    <name>KUserPanelPrivilegeDetailWidget</name>
    <message><source>retail more</source><translation>More</translation></message>
    <message><source>recharge</source><translation>Recharge</translation></message>
</context>
<context>
    <name>KUserInfoWidget_VipCard</name>
    <message><source>company account ID: </source><translation>Company account ID: </translation></message>
    <message><source>personal account ID: </source><translation>Personal account ID: </translation></message>
</context>
<context>
    <name>KUserAvatar_tmx</name>
    <message><source>login</source><translation>Login</translation></message>
</context>
</TS>
