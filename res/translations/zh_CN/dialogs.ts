<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KAppAboutDlg</name>
    <message><source>About</source><translation>关于</translation></message>
</context>
<context>
    <name>KAppAboutClientWidget</name>
    <message><source>App Version:%1</source><translation>应用版本：%1</translation></message>
    <message><source>Author:</source><translation>开发者：</translation></message>
    <message><source>Category:</source><translation>类别：</translation></message>
    <message><source>declaration:</source><translation>声明：</translation></message>
    <message><source>other</source><translation>其他</translation></message>
    <message><source>confirm</source><translation>确定</translation></message>
    <message><source>The service is provided by the developer to Velto users, and the developer shall be fully responsible for the authenticity,</source><translation>本服务由开发者向 Velto 用户提供，开发者对服务信息内容、数据资料及其运营行为的真实性、</translation></message>
    <message><source>legality and effectiveness of the service information content, data resources and their operation behavior.</source><translation>合法性及有效性承担全部责任。</translation></message>
    <message><source>Please comment on the service and give your feedback</source><translation>评价本服务并提出反馈</translation></message>
    <message><source>Upload Log</source><translation>上传日志</translation></message>
    <message><source>The log has been uploaded. If you have any functional issues, please contact our customer service for assistance.</source><translation>日志已上传。如有功能问题，请联系客服处理。</translation></message>
    <message><source>Log Upload</source><translation>日志上传</translation></message>
    <message><source>Confirm to upload the local program log of Velto, which is only used for functional problem troubleshooting and positioning.</source><translation>确认上传 Velto 的本地程序日志，日志仅用于排查和定位功能问题。</translation></message>
    <message><source>Confirm Upload</source><translation>确认上传</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
<context>
    <name>KAppDeclarationDlg</name>
    <message><source>Declaration</source><translation>声明</translation></message>
</context>
<context>
    <name>KAppDeclarationClientWidget</name>
    <message><source>Ok</source><translation>确定</translation></message>
</context>
<context>
    <name>KAppBoxEntryTipWidget</name>
    <message><source>OK</source><translation>确定</translation></message>
</context>
</TS>
