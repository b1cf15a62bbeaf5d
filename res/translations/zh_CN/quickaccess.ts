<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KHalyonAlreadyAddDialog</name>
    <message><source>Ok</source><translation>确定</translation></message>
    <message><source>Successfully added</source><translation>添加成功</translation></message>
    <message><source>Has been added to the Velto home page</source><translation>已添加到 Velto 首页</translation></message>
    <message><source>Has been added to the desktop</source><translation>已添加到桌面</translation></message>
    <message><source>You can find the added applet in home &gt; quick access</source><translation>可在“首页 &gt; 快速访问”中找到已添加的小程序</translation></message>
    <message><source>You can find the added applet on your computer desktop</source><translation>可在电脑桌面上找到已添加的小程序</translation></message>
</context>
<context>
    <name>KHalyonFailAddDialog</name>
    <message><source>Ok</source><translation>确定</translation></message>
    <message><source>Fail to add</source><translation>添加失败</translation></message>
    <message><source>Operation is abnormal, please return and try again</source><translation>操作异常，请返回重试</translation></message>
    <message><source>Applet response timed out, please return and try again</source><translation>小程序响应超时，请返回重试</translation></message>
</context>
<context>
    <name>KHalyonWhetherAddDialog</name>
    <message><source>Immediately add</source><translation>立即添加</translation></message>
    <message><source>Not to add</source><translation>暂不添加</translation></message>
    <message><source>No longer prompt</source><translation>不再提示</translation></message>
    <message><source>Add to the Velto home page</source><translation>添加到 Velto 首页</translation></message>
    <message><source>Recommended to add small programs to the Velto home page</source><translation>推荐将小程序添加到 Velto 首页</translation></message>
    <message><source>Add to desktop shortcut</source><translation>添加桌面快捷方式</translation></message>
    <message><source>Recommended to add small programs to the desktop</source><translation>推荐将小程序添加到桌面</translation></message>
</context>
<context>
    <name>KHalyonWhetherLogInDialog</name>
    <message><source>Login immediately</source><translation>立即登录</translation></message>
    <message><source>Temporarily not</source><translation>暂不登录</translation></message>
    <message><source>The Velto account is not logged in</source><translation>未登录 Velto 账号</translation></message>
    <message><source>After login, you can add small program</source><translation>登录后即可添加小程序</translation></message>
</context>
</TS>
