#include "dispatcher.h"
#include "untrustedserver.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>

#include <iostream>

using namespace services;

namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 32; // browsers keep idle connections open, and each occupies a worker

/// Points a configuration's "domains" at these services, and keeps the rest of the file.
bool configure(const QString &path, const QString &baseUrl)
{
    QJsonObject config;
    if (QFile existing(path); existing.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(existing.readAll());
        if (!document.isObject())
            return false;
        config = document.object();
    }
    QJsonObject domains = config["domains"].toObject();
    for (const QString &name : Service::domains(baseUrl).keys())
        domains[name] = baseUrl;
    config["domains"] = domains;
    config["serviceSite"] = baseUrl;

    return writeWholeFile(path, QJsonDocument(config).toJson());
}

void printLine(const QJsonObject &object)
{
    std::cout << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

/// Answers one JSON command a line, and ends the program with its input.
void obeyStandardInput(Dispatcher &dispatcher, const QString &baseUrl)
{
    printLine(Service::domains(baseUrl));
    for (std::string line; std::getline(std::cin, line);)
        printLine(dispatcher.control(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object()));
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption configOption("configure", "Point the \"domains\" of <file> at these services.", "file");
    const QCommandLineOption controlOption("control", "Record requests, and take commands from standard input.");
    const QCommandLineOption untrustedOption("untrusted", "Speak HTTPS with a self-signed certificate.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves Quorvane's web services on loopback, and prints their base address.");
    parser.addHelpOption();
    parser.addOptions({configOption, controlOption, untrustedOption});
    parser.process(app);

    const bool untrusted = parser.isSet(untrustedOption);
    const auto server = untrusted ? makeUntrustedServer() : std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    server->set_tcp_nodelay(true);

    Dispatcher dispatcher(parser.isSet(controlOption));
    const httplib::Server::Handler handle = [&](const Request &request, Response &response) {
        dispatcher.handle(request, response);
    };
    server->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle).Options(".*", handle);

    const int port = server->bind_to_any_port(Loopback);
    if (port < 0) {
        std::cerr << "quorvane-services: cannot listen on " << Loopback << '\n';
        return EXIT_FAILURE;
    }
    const QString baseUrl = QString("%1://%2:%3").arg(untrusted ? "https" : "http", Loopback).arg(port);
    if (parser.isSet(configOption) && !configure(parser.value(configOption), baseUrl)) {
        std::cerr << "quorvane-services: cannot update " << qPrintable(parser.value(configOption)) << '\n';
        return EXIT_FAILURE;
    }
    std::cout << qPrintable(baseUrl) << std::endl;

    if (parser.isSet(controlOption))
        std::thread(obeyStandardInput, std::ref(dispatcher), baseUrl).detach();
    return server->listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}
