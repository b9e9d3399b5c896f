#include "xbase/expr/lexer.h"

#include "platform/text/lettercase.h"

namespace xbase {

namespace {

bool isNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

Token Lexer::next()
{
    const int n = int(mText.size());
    while (mPos < n && mText[mPos].isSpace())
        ++mPos;

    Token token;
    token.pos = mPos;
    if (mPos >= n)
        return token;

    const QChar c = mText[mPos];
    const QChar c2 = mPos + 1 < n ? mText[mPos + 1] : QChar();

    if (isNameStart(c)) {
        const int start = mPos;
        while (mPos < n && isNameChar(mText[mPos]))
            ++mPos;
        token.kind = Token::Name;
        token.text = mText.mid(start, mPos - start);
        return token;
    }

    if (isDigit(c) || (c == u'.' && isDigit(c2))) {
        const int start = mPos;
        while (mPos < n && isDigit(mText[mPos]))
            ++mPos;
        if (mPos < n && mText[mPos] == u'.' && mPos + 1 < n && isDigit(mText[mPos + 1])) {
            ++mPos;
            while (mPos < n && isDigit(mText[mPos]))
                ++mPos;
        }
        token.kind = Token::Number;
        token.number = mText.mid(start, mPos - start).toDouble();
        return token;
    }

    if (c == u'.') {
        // .AND. .OR. .NOT. .T. .F. .Y. .N.
        const int close = int(mText.indexOf(u'.', mPos + 1));
        if (close > mPos + 1) {
            const QString word = kv::upper(QStringView(mText).mid(mPos + 1, close - mPos - 1));
            Token::Kind kind = Token::Invalid;
            if (word == u"AND")
                kind = Token::And;
            else if (word == u"OR")
                kind = Token::Or;
            else if (word == u"NOT")
                kind = Token::Not;
            else if (word == u"T" || word == u"Y")
                kind = Token::True;
            else if (word == u"F" || word == u"N")
                kind = Token::False;
            if (kind != Token::Invalid) {
                mPos = close + 1;
                token.kind = kind;
                return token;
            }
        }
        token.kind = Token::Invalid;
        return token;
    }

    if (c == u'"' || c == u'\'' || c == u'[') {
        const QChar closing = c == u'[' ? u']' : c;
        const int close = int(mText.indexOf(closing, mPos + 1));
        if (close < 0) {
            token.kind = Token::Invalid;
            return token;
        }
        token.kind = Token::Text;
        token.text = mText.mid(mPos + 1, close - mPos - 1);
        mPos = close + 1;
        return token;
    }

    auto take = [&](Token::Kind kind, int length) {
        mPos += length;
        token.kind = kind;
        return token;
    };
    switch (c.unicode()) {
    case u'(': return take(Token::LeftParen, 1);
    case u')': return take(Token::RightParen, 1);
    case u',': return take(Token::Comma, 1);
    case u'+': return take(Token::Plus, 1);
    case u'#': return take(Token::NotEqual, 1);
    case u'-':
        if (c2 == u'>')
            return take(Token::Arrow, 2);
        break;
    case u'=':
        return c2 == u'=' ? take(Token::ExactEqual, 2) : take(Token::Equal, 1);
    case u'!':
        if (c2 == u'=')
            return take(Token::NotEqual, 2);
        break;
    case u'<':
        if (c2 == u'>')
            return take(Token::NotEqual, 2);
        return c2 == u'=' ? take(Token::LessEqual, 2) : take(Token::Less, 1);
    case u'>':
        return c2 == u'=' ? take(Token::GreaterEqual, 2) : take(Token::Greater, 1);
    default:
        break;
    }
    token.kind = Token::Invalid;
    return token;
}

} // namespace xbase
