<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HomePage</name>
    <message><source>Home</source><translation>首页</translation></message>
    <message><source>Quick access</source><translation>快速访问</translation></message>
    <message><source>Installed apps</source><translation>已安装的应用</translation></message>
    <message><source>Choose an app to open it.</source><translation>选择一个应用以打开。</translation></message>
    <message><source>Remove from quick access</source><translation>从快速访问中移除</translation></message>
    <message><source>No apps are installed yet. To install one, copy its package folder into
%1</source><translation>尚未安装应用。要安装应用，请将其文件夹复制到
%1</translation></message>
</context>
<context>
    <name>HostWindow</name>
    <message><source>Switch between light and dark</source><translation>切换浅色与深色</translation></message>
</context>
<context>
    <name>PageTabs</name>
    <message><source>Close</source><translation>关闭</translation></message>
</context>
<context>
    <name>BrowserPage</name>
    <message><source>The page at %1 could not be loaded.</source><translation>无法加载 %1 的页面。</translation></message>
</context>
<context>
    <name>ShellApplication</name>
    <message><source>The launcher could not be started.</source><translation>无法运行启动器。</translation></message>
</context>
<context>
    <name>StatusPage</name>
    <message><source>Try again</source><translation>重试</translation></message>
    <message><source>Loading…</source><translation>正在加载…</translation></message>
    <message><source>The app could not be loaded.</source><translation>应用加载失败。</translation></message>
</context>
</TS>
