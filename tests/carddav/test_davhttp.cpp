// The address-book client's HTTP without a socket: answers fed to the
// response parser in every split, and the proxy the environment gives.
#include "carddav/Proxy.h"
#include "carddav/ResponseParser.h"

#include <QtTest>

#include <numeric>

using namespace carddav;
using Parser = ResponseParser;

namespace {

constexpr qint64 MiB = 1024 * 1024;

struct Feed
{
    qint64 runBytes = MiB, used = 0;
    int request = 0;    // Parser::Request
    bool closed = false;
};

// What the parser made of the bytes: "STATUS [BODY] keep|close" and "+N"
// for bytes past the answer, "more", or "KIND: detail".
QString outcome(Parser &p)
{
    switch (p.state()) {
    case Parser::State::NeedMore:
        return QStringLiteral("more");
    case Parser::State::Failed: {
        const Problem::Kind k = p.errorKind();
        const char *kind = k == Problem::Kind::BadAnswer ? "BadAnswer"
                           : k == Problem::Kind::TooLarge ? "TooLarge"
                           : k == Problem::Kind::Cut      ? "Cut"
                                                          : "other";
        return QLatin1String(kind) + QStringLiteral(": ") + p.errorDetail();
    }
    case Parser::State::Complete:
        break;
    }
    return QStringLiteral("%1 [%2] %3%4")
        .arg(p.status())
        .arg(QString::fromLatin1(p.body()))
        .arg(p.keepAlive() ? "keep" : "close")
        .arg(p.extra() > 0 ? QStringLiteral(" +%1").arg(p.extra()) : QString());
}

// The bytes given in the pieces that start at cuts.
QString parse(const QByteArray &bytes, const Feed &f, const QList<qsizetype> &cuts)
{
    Parser p(f.runBytes, f.used, Parser::Request(f.request));
    for (qsizetype i = 0; i < cuts.size(); ++i) {
        const qsizetype end = i + 1 < cuts.size() ? cuts[i + 1] : bytes.size();
        p.feed(QByteArrayView(bytes).sliced(cuts[i], end - cuts[i]));
    }
    if (f.closed)
        p.close();
    return outcome(p);
}

QByteArray ok(const QByteArray &headers, const QByteArray &body = QByteArray())
{
    return "HTTP/1.1 207 Multi-Status\r\n" + headers + "\r\n" + body;
}

QByteArray chunked(const QByteArray &body)
{
    return ok("Transfer-Encoding: chunked\r\n", body);
}

} // namespace

Q_DECLARE_METATYPE(Feed)

class TestDavHttp : public QObject
{
    Q_OBJECT

private slots:
    void framing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Feed>("feed");
        QTest::addColumn<QString>("expected");   // what outcome() starts with
        const Feed plain, closed{MiB, 0, 0, true}, connect{MiB, 0, 2};
        const QString broken = QStringLiteral("BadAnswer: the answer is broken: ");

        QTest::newRow("Content-Length") << ok("Content-Length: 5\r\n", "hello") << plain << "207 [hello] keep";
        QTest::newRow("bytes past the answer") << ok("Content-Length: 2\r\n", "hi207") << plain << "207 [hi] keep +3";
        QTest::newRow("chunked, extensions, trailers")
            << ok("Transfer-Encoding: identity, Chunked\r\n", "2;a=b\r\nhe\r\n3 ;x\r\nllo\r\n0\r\nX-T: 1\r\n\r\n") << plain
            << "207 [hello] keep";
        QTest::newRow("bare LF") << QByteArray("HTTP/1.1 200\nContent-Length: 2\n\nok") << plain << "200 [ok] keep";
        QTest::newRow("interim answers") << "HTTP/1.1 100 Continue\r\nX: y\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n" + ok("Content-Length: 1\r\n", "x")
                                         << plain << "207 [x] keep";
        QTest::newRow("to the close") << ok("", "all of it") << closed << "207 [all of it] close";
        QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n") << plain << "200 [] close";
        QTest::newRow("Connection: close") << ok("Connection: keep-alive, Close\r\nContent-Length: 0\r\n") << plain << "207 [] close";
        QTest::newRow("HEAD") << ok("Content-Length: 99\r\n") << Feed{MiB, 0, 1} << "207 [] keep";
        QTest::newRow("204") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << plain << "204 [] keep";
        QTest::newRow("CONNECT, tunnel bytes after")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n\x16\x03") << connect << "200 [] keep +2";
        QTest::newRow("CONNECT refused")
            << QByteArray("HTTP/1.1 407 Auth\r\nContent-Length: 2\r\n\r\nno") << connect << "407 [no] keep";
        QTest::newRow("head unfinished") << QByteArray("HTTP/1.1 207 OK\r\nContent-") << plain << "more";

        // Cut short.
        QTest::newRow("nothing") << QByteArray() << closed << "Cut: the connection closed before an answer came";
        QTest::newRow("short body") << ok("Content-Length: 10\r\n", "abc") << closed
                                    << "Cut: the connection closed after 3 of 10 bytes; try again, and if it recurs";
        QTest::newRow("no last chunk") << chunked("3\r\nabc\r\n") << closed << "Cut: the connection closed after 3 bytes; try again";

        // The budget: never added to before it is compared.
        QTest::newRow("huge chunk on a later answer") << chunked("7fffffffffffffff\r\nabc") << Feed{256 * MiB, 256 * MiB - 200}
                                                      << "TooLarge: the answers are larger than 256 MiB together";
        QTest::newRow("largest chunk size") << chunked("ffffffffffffffff\r\n") << plain << "TooLarge";
        QTest::newRow("huge Content-Length") << ok("Content-Length: 9223372036854775807\r\n") << Feed{256 * MiB, MiB} << "TooLarge";
        QTest::newRow("Content-Length past 64 bits") << ok("Content-Length: 99999999999999999999999\r\n") << plain << "TooLarge";
        QTest::newRow("to the close, past the budget") << ok("", "0123456789") << Feed{35, 0, 0, true} << "TooLarge";
        QTest::newRow("head past the budget") << ok("Content-Length: 0\r\n") << Feed{100, 90} << "TooLarge";
        QTest::newRow("endless interim answers") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3000) << plain
                                                 << "BadAnswer: the answer's header is larger than 64 KiB";

        // Framing others read differently: refused.
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n") << plain << "BadAnswer: the answer is not HTTP";
        for (const QByteArray size : {"0x16f", "+16f", "00000000000000001"})
            QTest::newRow(("chunk size " + size).constData()) << chunked(size + "\r\n") << plain << broken + "a chunk size";
        QTest::newRow("chunk longer than its size") << chunked("2\r\nabc\r\n") << plain << broken + "a chunk longer";
        for (const QByteArray status : {"+207 OK", "0207 OK", "2000"})
            QTest::newRow(status.constData())
                << "HTTP/1.1 " + status + "\r\n\r\n" << plain << broken + "a status that is not three digits";
        QTest::newRow("status 700") << QByteArray("HTTP/1.1 700 X\r\n\r\n") << plain << broken + "status 700";
        QTest::newRow("HTTP/2") << QByteArray("HTTP/2 200\r\n\r\n") << plain << broken + "a status line";
        QTest::newRow("NUL in the status line") << QByteArray("HTTP/1.1 207\0 OK\r\n\r\n", 20) << plain << broken + "a NUL";
        QTest::newRow("NUL in Content-Length") << ok(QByteArray("Content-Length: 5\0junk\r\n", 24), "hello") << plain << broken + "a NUL";
        QTest::newRow("CR inside a line") << ok("X: a\rb\r\n") << plain << broken + "a CR";
        QTest::newRow("xchunked") << ok("Transfer-Encoding: xchunked\r\n") << plain << broken + "Transfer-Encoding \"xchunked\"";
        for (const QByteArray codings : {"gzip, chunked", "chunked, identity"})
            QTest::newRow(codings.constData())
                << ok("Transfer-Encoding: " + codings + "\r\n") << plain << broken + "Transfer-Encoding";
        QTest::newRow("two Transfer-Encodings") << ok("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n") << plain
                                                << broken + "two Transfer-Encoding";
        QTest::newRow("no colon") << ok("Content-Length 5\r\n") << plain << broken + "a header line without a colon";
        QTest::newRow("space before the colon") << ok("Content-Length : 5\r\n") << plain << broken + "a header name";
        QTest::newRow("folded") << ok("X: a\r\n b\r\n") << plain << broken + "a header line folded";
        QTest::newRow("signed Content-Length") << ok("Content-Length: +5\r\n") << plain << broken + "a Content-Length";
        QTest::newRow("two Content-Lengths") << ok("Content-Length: 5\r\nContent-Length: 6\r\n") << plain
                                             << broken + "two different Content-Length";
        QTest::newRow("bad trailer") << chunked("0\r\nno colon\r\n\r\n") << plain << broken + "a header line without a colon";
    }

    // The same outcome whole, byte by byte, and in two pieces cut anywhere (up to 4 KiB).
    void framing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Feed, feed);
        QFETCH(QString, expected);
        const QString whole = parse(bytes, feed, {0});
        QVERIFY2(whole.startsWith(expected), qPrintable(whole));
        QList<qsizetype> single(bytes.size());
        std::iota(single.begin(), single.end(), 0);
        QCOMPARE(parse(bytes, feed, single), whole);
        for (qsizetype cut = 1; cut < bytes.size() && bytes.size() <= 4096; ++cut)
            QCOMPARE(parse(bytes, feed, {0, cut}), whole);
    }

    void proxyChoice_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("expected");   // host:port user:password, "none", or the start of a refusal
        const QString https = QStringLiteral("https://dav.example.org/"), http = QStringLiteral("http://dav.example.org/");
        const QString otherAddress = QStringLiteral("http://127.0.0.2:8/");
        const QString p = QStringLiteral("http://p.example:3128"), hp = "https_proxy=" + p, tp = "http_proxy=" + p;
        QTest::newRow("https_proxy") << https << QStringList{hp} << "p.example:3128 :";
        QTest::newRow("HTTPS_PROXY") << https << QStringList{"HTTPS_PROXY=" + p} << "p.example:3128 :";
        QTest::newRow("http_proxy is not for https") << https << QStringList{tp} << "none";
        QTest::newRow("http_proxy") << http << QStringList{tp} << "p.example:3128 :";
        QTest::newRow("HTTP_PROXY is never read") << http << QStringList{"HTTP_PROXY=" + p} << "none";
        QTest::newRow("all_proxy") << https << QStringList{"all_proxy=q.example:8080"} << "q.example:8080 :";
        QTest::newRow("the scheme's own first") << https << QStringList{"ALL_PROXY=q.example", hp} << "p.example:3128 :";
        QTest::newRow("curl's default port") << https << QStringList{"https_proxy=p.example"} << "p.example:1080 :";
        QTest::newRow("user and password") << https << QStringList{"https_proxy=http://pat:p%40ss@p.example:8"}
                                           << "p.example:8 pat:p@ss";
        QTest::newRow("no_proxy host") << https << QStringList{hp, "no_proxy=other.example, dav.example.org"} << "none";
        QTest::newRow("no_proxy domain") << https << QStringList{hp, "NO_PROXY=.example.org"} << "none";
        QTest::newRow("no_proxy parent") << https << QStringList{hp, "no_proxy=example.org"} << "none";
        QTest::newRow("no_proxy is no suffix") << https << QStringList{hp, "no_proxy=le.org"} << "p.example:3128 :";
        QTest::newRow("no_proxy *") << https << QStringList{"all_proxy=" + p, "no_proxy=*"} << "none";
        QTest::newRow("no_proxy range") << otherAddress << QStringList{tp, "no_proxy=127.0.0.0/8"} << "none";
        QTest::newRow("no_proxy other address") << otherAddress << QStringList{tp, "no_proxy=127.0.0.1"} << "p.example:3128 :";
        QTest::newRow("https proxy") << https << QStringList{"https_proxy=https://p.example"} << "https_proxy names an https:// proxy";
        QTest::newRow("SOCKS") << https << QStringList{"all_proxy=socks5h://p.example"} << "all_proxy is not an http:// proxy";
    }

    void proxyChoice()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        QHash<QByteArray, QByteArray> values;
        for (const QString &e : environment)
            values.insert(e.section(QLatin1Char('='), 0, 0).toLatin1(), e.section(QLatin1Char('='), 1).toUtf8());
        const Environment lookup = [&](const char *name) { return values.value(name); };
        // HTTP_PROXY alone counts as none set, so Windows' own settings would apply.
        QCOMPARE(proxyVariablesSet(lookup), !environment.first().startsWith(QLatin1String("HTTP_PROXY")));
        QString got;
        try {
            const std::optional<Proxy> p = environmentProxy(QUrl(url), lookup);
            got = p ? p->name() + QLatin1Char(' ') + p->user + QLatin1Char(':') + p->password : QStringLiteral("none");
        } catch (const VireError &e) {
            got = e.problem().detail;
        }
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    }
};

QTEST_GUILESS_MAIN(TestDavHttp)
#include "test_davhttp.moc"
