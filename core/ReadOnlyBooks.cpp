#include "ReadOnlyBooks.h"

#include "Connection.h"

QString ReadOnlyBooksMessage()
{
    return QStringLiteral("لا يمكن تعديل الدفاتر: ملف البيانات أو مجلده للقراءة فقط. "
                          "يمكن الاطلاع عليها، ولن يحفظ فيها شيء حتى يسمح بالكتابة على الملف ومجلده.");
}

QString LaterTotalsMessage()
{
    return QStringLiteral("هذه الدفاتر من إصدار أحدث من هذا البرنامج: تقرأ أرصدتها من القيود نفسها، "
                          "وقد يبطئ ذلك عرضها في الدفاتر الكبيرة. حدث البرنامج ليعود عرضها سريعا.");
}

QString ReadOnlySaveMessage()
{
    return QStringLiteral("لم يحفظ شيء: الدفاتر للقراءة فقط ولا يمكن تغييرها. "
                          "اسمح بالكتابة على ملف البيانات ومجلده ثم احفظ من جديد.");
}

QString DiskFullSaveMessage()
{
    return QStringLiteral("لم يحفظ شيء: القرص الذي عليه الدفاتر ممتلئ. "
                          "أفرغ مساحة على القرص ثم احفظ من جديد.");
}

static QString BooksInUse()
{
    return QStringLiteral("برنامج آخر يستخدم الدفاتر الآن، يقرأ منها أو يحفظ فيها، وقد يكون نسخة ثانية من هذا البرنامج. ");
}

QString LockedOutSaveMessage()
{
    return QStringLiteral("لم يحفظ شيء: ") + BooksInUse() + QStringLiteral("أغلقه أو انتظر حتى ينتهي ثم احفظ من جديد.");
}

QString LockedOutStatementMessage()
{
    return QStringLiteral("تعذرت قراءة كشف الحساب: ") + BooksInUse()
        + QStringLiteral("أغلقه أو انتظر حتى ينتهي ثم اعرض الكشف من جديد.");
}

QString LockedOutUsersReportMessage()
{
    return QStringLiteral("تعذرت قراءة تقرير المستخدم: ") + BooksInUse()
        + QStringLiteral("أغلقه أو انتظر حتى ينتهي ثم اعرض التقرير من جديد.");
}

QString LockedOutStartMessage()
{
    return QStringLiteral("تعذر فتح الدفاتر: ") + BooksInUse()
        + QStringLiteral("أغلقه أو انتظر حتى ينتهي ثم شغل البرنامج من جديد.");
}

QString ReadFailureMessage(const DbResult &failure, const QString &what)
{
    if (failure.lockedOut())
        return QStringLiteral("تعذرت قراءة ") + what + QStringLiteral(": ") + BooksInUse()
            + QStringLiteral("أغلقه أو انتظر حتى ينتهي ثم حاول من جديد.");
    return QStringLiteral("تعذرت قراءة ") + what + QStringLiteral(" من قاعدة البيانات.");
}

bool FailedForReadOnly(const Connection &books, const DbResult &failure)
{
    return failure.readOnly || books.isReadOnly();
}

QString SaveFailureMessage(const Connection &books, const DbResult &failure, const QString &otherwise)
{
    if (FailedForReadOnly(books, failure))
        return ReadOnlySaveMessage();
    if (failure.diskFull())
        return DiskFullSaveMessage();
    if (failure.lockedOut())
        return LockedOutSaveMessage();
    return otherwise;
}
