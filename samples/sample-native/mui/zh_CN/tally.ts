<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TallyView</name>
    <message><source>One less</source><translation>减一</translation></message>
    <message><source>One more</source><translation>加一</translation></message>
    <message><source>The count will still be here next time.</source><translation>下次打开时，计数仍会保留。</translation></message>
    <message><source>Signed in as %1</source><translation>已登录：%1</translation></message>
    <message><source>Nobody is signed in</source><translation>尚未登录</translation></message>
    <message><source>Sign out</source><translation>退出登录</translation></message>
    <message><source>Sign in</source><translation>登录</translation></message>
</context>
</TS>
