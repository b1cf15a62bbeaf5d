<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KAppErrorPage</name>
    <message><source>Network connect failed, please refresh</source><translation>网络连接失败，请刷新重试</translation></message>
    <message><source>reload</source><translation>重新加载</translation></message>
</context>
<context>
    <name>KAppMainWnd</name>
    <message><source>Feedback</source><translation>反馈</translation></message>
</context>
<context>
    <name>KLoadingClientWidget</name>
    <message><source>loading app</source><translation>正在加载</translation></message>
    <message><source>waiting</source><translation>请稍候</translation></message>
</context>
<context>
    <name>KLoadingFailedClientWidget</name>
    <message><source>network error loading app %1 failed, try later</source><translation>网络异常，%1加载失败，请稍后重试</translation></message>
    <message><source>close app</source><translation>关闭应用</translation></message>
</context>
<context>
    <name>KTitlebar</name>
    <message><source>Free Trial</source><translation>免费试用</translation></message>
    <message><source>Upgrade Now</source><translation>立即升级</translation></message>
</context>
<context>
    <name>KTitlebarPrivate</name>
    <message><source>Declare</source><translation>使用声明</translation></message>
    <message><source>Customer service</source><translation>联系客服</translation></message>
    <message><source>Feedback</source><translation>意见反馈</translation></message>
    <message><source>Report</source><translation>举报</translation></message>
    <message><source>Create Lnk</source><translation>创建桌面快捷方式</translation></message>
    <message><source>About</source><translation>关于</translation></message>
</context>
<context>
    <name>KWebLoadingPage</name>
    <message><source>loading...</source><translation>加载中…</translation></message>
</context>
<context>
    <name>KWebNetworkErrPage</name>
    <message><source>reload</source><translation>重新加载</translation></message>
    <message><source>Loading failed, please try again later</source><translation>加载失败，请稍后重试</translation></message>
    <message><source>Notice</source><translation>提示</translation></message>
    <message><source>Please close the current window and open this function again</source><translation>请关闭当前窗口，然后重新打开此功能</translation></message>
    <message><source>Ok</source><translation>确定</translation></message>
</context>
</TS>
