/*
 * Carries an error as a number and a text. A number is looked up in a fixed table, a free text
 * gets GeneralError, and both constructors log the text as the object is built. The UTF-8 form is
 * stored beside the QString so that what() can return a plain pointer.
 */
#include "vyrexception.h"

#include <QDebug>

namespace {
// Indexed by code; 6 has no text of its own.
const char *const kMessages[] = {
    "No error.",
    "General error.",
    "Disk is full.",
    "The filename contains characters that are not allowed on all platforms and cannot be copied.",
    "File already exists.",
    "It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.",
    nullptr,
    "Unable to copy the file.",
    "The item was not found.",
    "Destination directory does not exist.",
    "Invalid pointer.",
    "Vault is write protected.",
    "Wrong key.",
    "Item is locked by another thread.",
    "Cannot write data to disk.",
    "Cannot read data from disk.",
    "Action cancelled.",
    "Vault not found.",
    "Encryption error.",
    "Access denied.",
    "File not found.",
    "The drive has been removed.",
};
const int kMessageCount = int(sizeof(kMessages) / sizeof(kMessages[0]));
} // namespace

QString VYRException::messageForCode(int code)
{
    // The range tests must come before the table is indexed. Codes -1, 6 and 22 get the general
    // text here, though code() still returns the number given.
    if (code < 0 || code >= kMessageCount || !kMessages[code])
        return QString::fromUtf8(kMessages[GeneralError]);
    return QString::fromUtf8(kMessages[code]);
}

VYRException::VYRException(int code)
    : m_message(messageForCode(code)), m_code(code), m_utf8(m_message.toUtf8())
{
    qDebug().noquote() << "Throwing exception:" << m_message;
}

VYRException::VYRException(const QString &message)
    : m_message(message), m_code(GeneralError), m_utf8(message.toUtf8())
{
    qDebug() << "Throwing exception:" << m_message;
}

// Does not log, so copying during throw or catch adds no second log line.
VYRException::VYRException(const VYRException &other)
    : std::exception(other), m_message(other.m_message), m_code(other.m_code), m_utf8(other.m_utf8)
{
}

VYRException::~VYRException() = default;

const char *VYRException::what() const noexcept
{
    // The pointer belongs to this object and dies with it.
    return m_utf8.constData();
}

int VYRException::code() const
{
    return m_code;
}
