<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ScheduleHealth</name>
    <message numerus="yes">
        <source>No backup for %n days.</source>
        <translation>
            <numerusform>No backup for %n day.</numerusform>
            <numerusform>No backup for %n days.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rnx10-store</name>
    <message numerus="yes">
        <source>No backup for %n days</source>
        <translation>
            <numerusform>No backup for %n day</numerusform>
            <numerusform>No backup for %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs would be deleted.</source>
        <translation>
            <numerusform>%n run would be deleted.</numerusform>
            <numerusform>%n runs would be deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs deleted.</source>
        <translation>
            <numerusform>%n run deleted.</numerusform>
            <numerusform>%n runs deleted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rnx10::FindFilesWindow</name>
    <message numerus="yes">
        <source>Searching... %n found</source>
        <translation>
            <numerusform>Searching... %n found</numerusform>
            <numerusform>Searching... %n found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n found</numerusform>
            <numerusform>%n found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rnx10::ScheduledJobsPanel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n jobs are scheduled.</source>
        <translation>
            <numerusform>%n job is scheduled.</numerusform>
            <numerusform>%n jobs are scheduled.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rnx10::frmBackUpRestoreA</name>
    <message numerus="yes">
        <source>%n archives found.</source>
        <translation>
            <numerusform>%n archives found.</numerusform>
            <numerusform>%n archives found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rnx10::frmMaintainceA</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rnx10::frmThinArchives</name>
    <message numerus="yes">
        <source>%1 of %n runs to delete</source>
        <translation>
            <numerusform>%1 of %n run to delete</numerusform>
            <numerusform>%1 of %n runs to delete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n runs listed? This will delete old data.</source>
        <translation>
            <numerusform>Are you sure you want to delete the %n run listed? This will delete old data.</numerusform>
            <numerusform>Are you sure you want to delete the %n runs listed? This will delete old data.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting %n runs of %1</source>
        <translation>
            <numerusform>Deleting %n run of %1</numerusform>
            <numerusform>Deleting %n runs of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs deleted, %1 freed.</source>
        <translation>
            <numerusform>%n run deleted, %1 freed.</numerusform>
            <numerusform>%n runs deleted, %1 freed.</numerusform>
        </translation>
    </message>
</context>
</TS>
