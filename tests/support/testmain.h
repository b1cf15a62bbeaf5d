/*
 * Supplies the main() of a test program, which builds the home, the application, its skin and the
 * test object in that order and then runs the test.
 */
#pragma once

#include "support/eventprobe.h"
#include "support/launcherprocess.h"
#include "support/runningapp.h"
#include "support/testhome.h"
#include "support/testpackage.h"
#include "support/testpaths.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/skin/kskin.h"

#include <QSignalSpy>
#include <QTest>

/// Runs the test class in a process that is set up like the host's, in a temporary home.
template <typename TestClass, typename Application = KCoreApplication>
int runAsHost(int argc, char **argv)
{
    // Comes first, so that the application starts with the home in its environment and is
    // destroyed before it.
    const TestHome home;
    // Qt needs this attribute before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    (new KSkin(&application))->setupXml("quorvane");
    // The skin must exist by now: TestKit looks it up in a member initialiser.
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

#define QUORVANE_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return runAsHost<TestClass>(argc, argv);                                                                       \
    }
