<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message><source>want to get your nickname,avatar,sex info</source><translation>This app wants to read your nickname, picture and gender.</translation></message>
    <message><source>want to access your cloudDrive</source><translation>This app wants to access your cloud drive.</translation></message>
    <message><source>userinfo</source><translation>User information</translation></message>
    <message><source>cloudDrive</source><translation>Cloud drive</translation></message>
    <message><source>LocalFileAccess</source><translation>Local files</translation></message>
</context>
<context>
    <name>KAuthConfirmDlg</name>
    <message><source>I have read and argeed</source><translation>I have read and agree to </translation></message>
    <message><source>and</source><translation> and </translation></message>
    <message><source>privacy policy&gt;</source><translation> privacy policy&gt;</translation></message>
    <message><source>Terms of service&gt;</source><translation> terms of service&gt;</translation></message>
</context>
<context>
    <name>KAuthConfirmClientWidget</name>
    <message><source>Please read and agree the policy first</source><translation>Please read and agree to the policy first</translation></message>
</context>
<context>
    <name>KAuthManagerDlg</name>
    <message><source>privileges manager</source><translation>Permissions</translation></message>
    <message><source>agreement of the function:</source><translation>Agreements: </translation></message>
    <message><source>privacy policy&gt;</source><translation> privacy policy&gt;</translation></message>
    <message><source>Terms of service&gt;</source><translation> terms of service&gt;</translation></message>
</context>
<context>
    <name>KAuthManagerClientWidget</name>
    <message><source>Closing authorization will affect the normal use of some functions. Are you sure to cancel?</source><translation>Some functions will stop working without this permission. Turn it off anyway?</translation></message>
</context>
</TS>
