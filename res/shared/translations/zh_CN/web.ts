<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KCefLoadingProgressDlg</name>
    <message><source>The browser component is not ready</source><translation>浏览器组件未就绪</translation></message>
    <message><source>This app needs it to show its page. Repair the installation, then try again.</source><translation>此应用需要该组件才能显示页面。请修复安装后重试。</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Try again</source><translation>重试</translation></message>
</context>
<context>
    <name>tuzlite::KxCommonWebDialog</name>
    <message><source>Close</source><translation>关闭</translation></message>
</context>
<context>
    <name>tuzlite::KxCommonWebWidget</name>
    <message><source>Try again</source><translation>重试</translation></message>
    <message><source>Loading…</source><translation>正在加载…</translation></message>
    <message><source>The page could not be loaded.</source><translation>页面加载失败。</translation></message>
</context>
</TS>
