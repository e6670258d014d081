#ifndef VYREXCEPTION_H
#define VYREXCEPTION_H

#include <QByteArray>
#include <QString>
#include <exception>

// The one exception type of the item tree and its storage.
class VYRException : public std::exception
{
public:
    enum Code {
        NoError = 0,
        GeneralError = 1,
        DiskFull = 2,
        InvalidFileName = 3,
        FileExists = 4,
        CannotEncrypt = 5,
        CannotCopy = 7,
        ItemNotFound = 8,
        DestinationMissing = 9,
        InvalidPointer = 10,
        WriteProtected = 11,
        WrongKey = 12,
        ItemLocked = 13,
        WriteError = 14,
        ReadError = 15,
        Cancelled = 16,
        VaultNotFound = 17,
        EncryptionError = 18,
        AccessDenied = 19,
        FileNotFound = 20,
        VolumeGone = 21 // the drive of the vault or of the target went during the work
    };

    explicit VYRException(int code);
    explicit VYRException(const QString &message);
    VYRException(const VYRException &other);
    ~VYRException() override;

    const char *what() const noexcept override;
    virtual int code() const;
    QString message() const { return m_message; }

    // The table's text for a code; a code without a text gives the general one.
    static QString messageForCode(int code);

private:
    QString m_message;
    int m_code;
    QByteArray m_utf8;
};

#endif // VYREXCEPTION_H
